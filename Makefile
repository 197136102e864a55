# The two entry points of the README: `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)

.PHONY: deps build build-asan run test test-plain test-asan clean golden

deps:
	@bash scripts/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMO_SANITIZE=ON

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# Translate the bundled example, build its model against SystemC, run it and list what was written.
# Builds the translator alone: the tests are built by `make build` and `make test`.
run: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target lumo
	@bash scripts/run-example.sh $(BUILD)/lumo $(BUILD)/example

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)

test: test-plain test-asan

# Rewrite the command-line goldens from the current binary; review the diff afterwards.
golden: build
	LUMO_UPDATE_GOLDEN=1 $(BUILD)/tests/lumo_cli_tests

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)

# Time lumo on generated designs of 10k, 100k and 1M lines and on a real netlist (NETLIST=<file>,
# or the one ../shared/bench/make-netlist-1m.sh makes) with an optimised build (see bench/run.sh).
BENCH_BUILD ?= build-bench
.PHONY: bench

$(BENCH_BUILD)/build.ninja:
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

bench: deps $(BENCH_BUILD)/build.ninja
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target lumo lumo_bench_gen lumo_bench_frontend
	bash bench/run.sh $(BENCH_BUILD)

# Fuzz with libFuzzer, ASan and UBSan for FUZZ_SECONDS seconds on FUZZ_JOBS processes (see
# fuzz/run.sh): FUZZ_TARGET=frontend (preprocessing and parsing) or generation (the whole
# translation); installs clang with libFuzzer when missing (scripts/install-deps.sh fuzz).
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS    ?= 1
FUZZ_TARGET  ?= frontend
.PHONY: fuzz

$(FUZZ_BUILD)/build.ninja:
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMO_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++

fuzz:
	@bash scripts/install-deps.sh fuzz
	$(MAKE) $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target lumo_fuzz_$(FUZZ_TARGET)
	bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ_TARGET)

# The differential expression tester: random modules of random expressions, run by Icarus
# Verilog and as lumo models, compared; a mismatch is reduced to a ready e2e case (see
# tests/difftest/difftest.py). Runs on all cores for DIFFTEST_SECONDS from seed DIFFTEST_SEED.
DIFFTEST_SECONDS ?= 600
DIFFTEST_SEED    ?= 1
.PHONY: difftest

difftest: build
	nice -n 19 python3 tests/difftest/difftest.py --lumo $(BUILD)/lumo --seed $(DIFFTEST_SEED) \
	  --seconds $(DIFFTEST_SECONDS) --jobs $(JOBS) --work $(BUILD)/difftest
