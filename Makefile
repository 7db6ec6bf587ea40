# The two commands a teacher or a developer needs:
#   make run    builds Tallyra and starts it in the class folder
#   make test   builds everything and passes every test, plain and under the sanitizers
# and three for a developer, never part of make test:
#   make bench    builds the benchmarks for release and runs them, then counts the bytes tallyra
#                 sends to a terminal and times its answer to Esc
#   make fuzz     fuzzes the class-file loader for FUZZ_TIME seconds; fails on a finding
#   make package  builds tallyra for release and makes its Debian package in PACKAGE_BUILD

BUILD         ?= build
ASAN_BUILD    ?= build-asan
BENCH_BUILD   ?= build-bench
FUZZ_BUILD    ?= build-fuzz
PACKAGE_BUILD ?= build-package
FUZZ_TIME     ?= 60
CLASSES       ?= $(HOME)/Tallyra
JOBS          ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build bootstrap bench fuzz package clean

bootstrap:
	@bash scripts/bootstrap.sh

build: bootstrap
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD) "$(CLASSES)"

test: bootstrap
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTALLYRA_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

bench: bootstrap
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target tallyra_bench tallyra_screen_bytes \
	  tallyra_esc_answer
	$(BENCH_BUILD)/bench/tallyra_bench
	$(BENCH_BUILD)/bench/tallyra_screen_bytes
	$(BENCH_BUILD)/bench/tallyra_esc_answer

# New inputs the fuzzer finds stay in corpus/ for the next run; a crash leaves its input in
# $(FUZZ_BUILD)/ as crash-*, which `class_file_fuzz FILE` replays in any build.
fuzz:
	@bash scripts/bootstrap.sh clang libclang-rt-dev
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLYRA_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target class_file_fuzz class_file_seeds
	mkdir -p $(FUZZ_BUILD)/seeds $(FUZZ_BUILD)/corpus
	$(FUZZ_BUILD)/fuzz/class_file_seeds $(FUZZ_BUILD)/seeds
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  $(FUZZ_BUILD)/fuzz/class_file_fuzz -max_total_time=$(FUZZ_TIME) \
	  -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/seeds

# Only what the package holds is built, not the tests; the package is installed under /usr.
package: bootstrap
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target tallyra tallyra-report tallyra-roster tallyra_help \
	  tallyra_sample_class
	cd $(PACKAGE_BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD)
