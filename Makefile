# The way in: `make play` starts the game, `make test` runs every test.
BUILD_DIR ?= build
PRESET    ?= default
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build play test bench asan fuzz soak install format clean

all: build

deps:
	@tools/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	$(BUILD_DIR)/$(PRESET)/app/lockdown-patrol $(ARGS)

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target benchmarks
	@$(BUILD_DIR)/release/bench/benchmarks --benchmark_out=$(BUILD_DIR)/release/bench-results.json --benchmark_out_format=json $(BENCH_ARGS)

# The game and its content under $(PREFIX): bin/lockdown-patrol, share/lockdown-patrol/assets.
PREFIX ?= /usr/local
install: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target lockdown-patrol
	@cmake --install $(BUILD_DIR)/release --prefix $(PREFIX)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer, leaks included.
asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

# The libFuzzer targets of fuzz/ (clang), each run for FUZZ_SECONDS; a crash fails and leaves its
# reproducer in build/fuzz/fuzz-crashes/. `make fuzz FUZZ_TARGETS=level` runs one.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target fuzzers
	@FUZZ_SECONDS=$(FUZZ_SECONDS) tools/run-fuzzers $(BUILD_DIR)/fuzz $(FUZZ_TARGETS)

# The autopilot over one data folder, killed SOAK_KILLS times at random moments; every key and
# every analytics line must still parse. Prints "broken N of SOAK_KILLS".
SOAK_KILLS ?= 1000
soak: build
	@$(BUILD_DIR)/$(PRESET)/tools/soak $(BUILD_DIR)/$(PRESET)/app/lockdown-patrol $(SOAK_KILLS)

format:
	@git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
