# The commands a teacher or a developer needs:
#   make run      builds the programs and starts Tallyra in the class folder
#   make install  builds the programs and installs them with their help and manual pages under
#                 PREFIX, ~/.local unless given, and says whether PREFIX/bin is on the PATH
#   make test     builds everything and passes every test, plain and under the sanitizers
# and three for a developer, never part of make test:
#   make bench    builds the benchmarks for release and runs them, then counts the bytes tallyra
#                 sends to a terminal against the least they can be, times its steps, its
#                 changes of size and its answers to Esc, to a paste and to the keys of the class
#                 grid, and weighs the memory of its undo history
#   make fuzz     runs every fuzz target for FUZZ_TIME seconds; fails on a finding
#   make package  builds tallyra for release and makes its Debian package in PACKAGE_BUILD

BUILD         ?= build
ASAN_BUILD    ?= build-asan
BENCH_BUILD   ?= build-bench
FUZZ_BUILD    ?= build-fuzz
PACKAGE_BUILD ?= build-package
FUZZ_TIME     ?= 60
CLASSES       ?= $(HOME)/Tallyra
PREFIX        ?= $(HOME)/.local
JOBS          ?= $(shell nproc 2>/dev/null || echo 2)

# What running, installing and the package need: the programs, the help file and the sample
# class, and none of the tests.
PROGRAMS := tallyra tallyra-report tallyra-roster tallyra_help tallyra_sample_class

.PHONY: run install test build bootstrap bench fuzz package clean

bootstrap:
	@bash scripts/bootstrap.sh

# make run, make install and make test share one build folder and its configuration, so that
# going from one to another compiles nothing a second time.
build: bootstrap
	@bash scripts/build.sh $(BUILD) $(JOBS) $(PROGRAMS)

run: build
	@bash scripts/run.sh $(BUILD) "$(CLASSES)"

install: build
	@bash scripts/install.sh $(BUILD) "$(PREFIX)"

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
	  tallyra_screen_stream tallyra_esc_answer tallyra_paste_answer tallyra_undo_memory \
	  tallyra_grid_answer
	$(BENCH_BUILD)/bench/tallyra_bench
	$(BENCH_BUILD)/bench/tallyra_screen_bytes
	$(BENCH_BUILD)/bench/tallyra_screen_stream
	$(BENCH_BUILD)/bench/tallyra_esc_answer
	$(BENCH_BUILD)/bench/tallyra_paste_answer
	$(BENCH_BUILD)/bench/tallyra_undo_memory
	$(BENCH_BUILD)/bench/tallyra_grid_answer
	$(BENCH_BUILD)/bench/tallyra_grid_answer

# Every target in turn: the class-file loader, the whole program on the headless terminal, and
# the terminal's key decoder. New inputs a target finds stay in corpus/TARGET/ for the next run;
# a crash leaves its input in $(FUZZ_BUILD)/ as TARGET-crash-*, which `TARGET_fuzz FILE`
# replays in any build. The whole program's inputs hold a class file and the events after it,
# so they may be longer than the longest seed; the others keep to what their seeds need.
FUZZ_TARGETS := class_file app key_decoder
fuzz:
	@bash scripts/bootstrap.sh clang libclang-rt-dev
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLYRA_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target \
	  $(foreach t,$(FUZZ_TARGETS),$(t)_fuzz $(t)_seeds)
	@set -e; for t in $(FUZZ_TARGETS); do \
	  rm -rf $(FUZZ_BUILD)/seeds/$$t; mkdir -p $(FUZZ_BUILD)/seeds/$$t $(FUZZ_BUILD)/corpus/$$t; \
	  $(FUZZ_BUILD)/fuzz/$${t}_seeds $(FUZZ_BUILD)/seeds/$$t; \
	  case $$t in app) length=-max_len=32768 ;; *) length= ;; esac; \
	  echo "fuzzing $$t for $(FUZZ_TIME) seconds"; \
	  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    $(FUZZ_BUILD)/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_TIME) $$length -timeout=30 \
	    -artifact_prefix=$(abspath $(FUZZ_BUILD))/$$t- $(FUZZ_BUILD)/corpus/$$t \
	    $(FUZZ_BUILD)/seeds/$$t; \
	done

# Only what the package holds is built, not the tests; the package is installed under /usr.
package: bootstrap
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target $(PROGRAMS)
	cd $(PACKAGE_BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD)
