/*
 * Turns an argument list into one simulator run and an exit status. Usage errors, help, version
 * and the debug session branch off early. An ordinary run loads the program, stimulus and
 * expectations, then builds the core and the observers, and alternates between applying stimulus
 * and executing instructions. The stages share the members of one object, so their order matters:
 * the dump's layout, for instance, is computed from the loaded program and stimulus. Output events
 * pass through a sink that writes them, offers them to the stimulus player and compares them with
 * the expectations.
 */
#include "sim/run_simulator.h"

#include <memory>
#include <new>
#include <optional>

#include "asm/source_line_lookup.h"
#include "base/same_file.h"
#include "base/text.h"
#include "base/vorel2_version.h"
#include "image/formats/image_error.h"
#include "image/formats/image_reader.h"
#include "isa/decoder.h"
#include "os/os.h"
#include "sim/core.h"
#include "sim/dap_session.h"
#include "sim/debug_info.h"
#include "sim/dvl_program.h"
#include "sim/event_line.h"
#include "sim/expect_checker.h"
#include "sim/map_file.h"
#include "sim/options.h"
#include "sim/program.h"
#include "sim/run_reports.h"
#include "sim/source_lines.h"
#include "sim/stimulus.h"
#include "sim/trace.h"
#include "sim/vcd_writer.h"
#include "tools/program_map_file.h"
#include "tools/program_messages.h"

namespace vorel2::sim {
namespace {

constexpr const char* kOutOfMemory = "vorel2-sim: out of memory";

// The output events: stdout, the answers of the stimulus and the --expect
// check.
class EventSink final : public OutputPort {
 public:
  EventSink(TextWriter& out, StimulusPlayer& player, ExpectChecker* expect)
      : out_(out), player_(player), expect_(expect) {}
  // The result asks for a pause in execution, so that simulate() can apply an answer or record the
  // writer before the next instruction.
  bool output(std::uint64_t cycle, std::uint8_t port, std::uint8_t value) override {
    write_event_line(out_, cycle, port, value);
    const bool answered = player_.answer_output(cycle, port, value);
    // The first difference stops the run for a moment, to learn its writer.
    const bool differs = expect_ != nullptr && expect_->event(cycle, port, value);
    // Both results are computed before they are joined. With the calls themselves inside the ||,
    // an answered output would never reach the expectation check.
    return answered || differs;
  }

 private:
  TextWriter& out_;
  StimulusPlayer& player_;
  ExpectChecker* expect_;
};

// The trace and the dump, when both watch one run.
class BothObservers final : public Observer {
 public:
  BothObservers(Observer& first, Observer& second) : first_(first), second_(second) {}
  void before(const CoreState& s, const Op* op) override {
    first_.before(s, op);
    second_.before(s, op);
  }
  void after(const CoreState& s) override {
    first_.after(s);
    second_.after(s);
  }

 private:
  Observer& first_;
  Observer& second_;
};

// Holds the state of one run. The options, environment and writers are kept by reference and must
// outlive it. both_ refers to the objects in trace_ and vcd_ and is declared after them, so it is
// destroyed first.
class Simulation {
 public:
  Simulation(const Options& options, const SimEnvironment& environment, TextWriter& out,
             TextWriter& err)
      : options_(options), environment_(environment), out_(out), err_(err) {}

  int run() {
    try {
      return run_checked();
    } catch (const FatalError& error) {
      // A reader that has gone, or a signal: the caller ends the run quietly.
      if (error.cause != StopCause::kNone) throw;
      // The message names whatever current_file_ held when the failure came. load_program,
      // load_stimulus, open_expect and open_observers therefore set it before they open their
      // file.
      err_.write_line("vorel2-sim: " + current_file_ + ": " + os_error_text(error));
      return kStatusTrouble;
    } catch (const std::bad_alloc&) {
      err_.write_line(kOutOfMemory);
      return kStatusTrouble;
    }
  }

 private:
  // The label lookup in resolve_until needs the names that load_program puts in info_, and the
  // stop address must be settled before the core is given it.
  int run_checked() {
    if (!refuse_dump_onto_inputs()) return kStatusTrouble;
    if (!load_program()) return kStatusTrouble;
    if (!load_stimulus()) return kStatusTrouble;
    if (!open_expect()) return kStatusTrouble;
    std::optional<std::uint16_t> until = options_.until;
    if (!resolve_until(until)) return kStatusTrouble;
    Core core(*program_, options_.stack_depth);
    core.stop_at(until);
    // Comes after the steps that can refuse the run, so a run refused above never opens the dump
    // file.
    open_observers();
    const Stop stop = simulate(core);
    return finish(core, stop);
  }

  // The dump never replaces a file the run reads.
  bool refuse_dump_onto_inputs() {
    if (options_.vcd.empty()) return true;
    std::vector<std::string> inputs = {options_.program};
    if (!options_.stimulus.empty()) inputs.push_back(options_.stimulus);
    if (!options_.expect.empty()) inputs.push_back(options_.expect);
    if (!options_.map.empty()) inputs.push_back(options_.map);
    std::optional<std::string> clash = output_onto_input(options_.vcd, inputs);
    return clash ? trouble("vorel2-sim: " + *clash) : true;
  }

  // Gives false so that a step can end with `return trouble(...)`; run_checked turns that false
  // into kStatusTrouble.
  bool trouble(const std::string& text) {
    err_.write_line(text);
    return false;
  }

  bool load_program() {
    current_file_ = options_.program;
    // An explicit --from wins over the extension: with it set, even a .dvl name is read as an
    // image.
    if (!options_.from && is_dvl_name(options_.program)) {
      const DiagnosticsFormat format =
          environment_.github_actions ? DiagnosticsFormat::github : DiagnosticsFormat::gcc;
      const DvlWarnings warnings{options_.warnings, options_.warning_errors, options_.stack_depth};
      if (!options_.map.empty()) {
        return trouble("vorel2-sim: --map '" + options_.map +
                       "': a .dvl program needs no map (it is for an image)");
      }
      // The source lines are collected only for --trace, but info_ is always passed, because
      // --until labels, dump register names and written_by() draw on it too.
      std::optional<ProgramMemory> memory = assemble_dvl(
          options_.program, format, err_, options_.trace ? &source_ : nullptr, &info_, warnings);
      // assemble_dvl was given err_ for its diagnostics, so no message is added here.
      if (!memory) return false;
      program_ = std::make_unique<Program>(*memory);
      return true;
    }
    std::optional<ImageFormat> format =
        options_.from ? options_.from : format_of_path(options_.program);
    if (!format) {
      return trouble("vorel2-sim: " + options_.program +
                     ": neither a .dvl source nor an image by its extension (" + format_list() +
                     "); name the format with --from FMT");
    }
    ImageRead image = read_image(options_.program, *format);
    if (!image.memory) return trouble("vorel2-sim: " + image.error);
    program_ = std::make_unique<Program>(*image.memory);
    return load_map();
  }

  // The map of an image: its labels for --until, its source lines and names
  // for --trace and the dumps.
  bool load_map() {
    if (options_.map.empty()) return true;
    ProgramMap map;
    // program_ must exist by now, since the map is read against it.
    if (std::optional<std::string> error = read_map(options_.map, *program_, info_, &map))
      return trouble("vorel2-sim: " + *error);
    // For an image nothing before read_map touches info_, so its source path is used only after
    // the map was read without error.
    if (options_.trace) source_.take(info_.source_path, map);
    return true;
  }

  // A word of --until that is a label of the program is that label.
  bool resolve_until(std::optional<std::uint16_t>& until) {
    if (options_.until_word.empty()) return true;
    if (const DefinedName* label = info_.find_label(options_.until_word)) {
      until = static_cast<std::uint16_t>(label->value);
    } else if (!until) {
      return trouble("vorel2-sim: --until '" + options_.until_word +
                     "': no label of that name in the program, and no address");
    }
    return true;
  }

  bool load_stimulus() {
    if (options_.stimulus.empty()) return true;
    current_file_ = options_.stimulus;
    std::optional<std::string> error = stimulus_.read_file(options_.stimulus);
    // read_file has already put the program name, the file and the line in its text, so no prefix
    // is added as load_map does.
    return error ? trouble(*error) : true;
  }

  bool open_expect() {
    if (options_.expect.empty()) return true;
    current_file_ = options_.expect;
    // A file whose form is refused ends the run before a single instruction executes.
    if (std::optional<std::string> error = ExpectChecker::check_form(options_.expect)) {
      return trouble(*error);
    }
    ExpectRules rules;
    rules.ports = options_.expect_ports;
    rules.order_only = options_.expect_order;
    expect_ = std::make_unique<ExpectChecker>(options_.expect, rules);
    return true;
  }

  void open_observers() {
    if (options_.trace) trace_ = std::make_unique<Trace>(err_, *program_, source_, info_);
    if (!options_.vcd.empty()) {
      current_file_ = options_.vcd;
      VcdLayout layout;
      layout.groups = options_.vcd_groups;
      // Inputs come from the stimulus, outputs from the program and register names from info_, so
      // all three must be loaded before the layout is filled.
      layout.inputs = stimulus_.ports_set();
      layout.outputs = output_ports_of(*program_);
      for (std::size_t r = 0; r < layout.register_names.size(); ++r)
        layout.register_names[r] = info_.steady_register_name(r);
      layout.stack_depth = options_.stack_depth;
      vcd_ = std::make_unique<VcdWriter>(TextWriter::open_whole(options_.vcd), layout);
    }
    if (trace_ && vcd_) both_ = std::make_unique<BothObservers>(*trace_, *vcd_);
    // The casts give the branches one pointer type. With neither a trace nor a dump, vcd_.get() is
    // null and the core runs with no observer.
    observer_ = both_    ? static_cast<Observer*>(both_.get())
                : trace_ ? static_cast<Observer*>(trace_.get())
                         : vcd_.get();
    // From here on, run() reports a failure under this name.
    current_file_ = vcd_ ? options_.vcd : std::string("standard output");
  }

  // About a hundredth of a second of the fastest runs.
  static constexpr std::uint64_t kCyclesBetweenChecks = 1 << 20;

  // Runs up to each change of the stimulus in turn, applying it when its
  // cycle comes.
  Stop simulate(Core& core) {
    StimulusPlayer player(stimulus_);
    EventSink sink(out_, player, expect_.get());
    CoreState& state = core.state();
    for (;;) {
      // Changes come before the cycle limit is tested and before the core runs: a line for cycle 0
      // holds for the first instruction, and one for the last cycle still shows in the final state
      // and the dump.
      player.apply_due(state, vcd_.get());
      if (state.cycle >= options_.cycles) return Stop::kHorizon;
      // After apply_due, the next change lies past the current cycle, and so does the limit just
      // tested, so the loop moves forward.
      std::uint64_t horizon = std::min(options_.cycles, player.next_cycle());
      // A run that writes nothing still stops soon after a signal.
      os::check_interrupt();
      // With a limit of 5000000 and the next change at 3000000, a run at cycle 0 goes only to
      // 1048576 before it looks for a signal again.
      horizon = std::min(horizon, state.cycle + kCyclesBetweenChecks);
      const Stop stop = core.run(horizon, sink, observer_);
      // Must happen before the core runs on, because written_by() works from the program counter
      // left by the OUTPUT. It also precedes the return below, so a run that ends here still gets
      // its writer named.
      if (expect_ && expect_->needs_writer()) expect_->set_writer(written_by(state));
      // Only kHorizon means carry on; any other reason to stop ends the run.
      if (stop != Stop::kHorizon) return stop;
    }
  }

  // An OUTPUT does not jump: right after it, the program counter is one on.
  std::string written_by(const CoreState& state) {
    // Adding kWords first keeps the subtraction from going below zero: a counter of 5 gives
    // address 4, and a counter of 0 wraps to the last word.
    const std::size_t address = (state.pc + Program::kWords - 1) % Program::kWords;
    const int line = info_.line_of(address);
    if (line > 0) {
      std::string text = info_.source_path + ":" + std::to_string(line);
      // The source is opened only once a writer must be named, then kept for any later call.
      if (!source_text_) source_text_.emplace(info_.source_path);
      if (std::optional<std::string_view> source = source_text_->line(line)) {
        text += ": ";
        text += trim_blanks(*source);
      }
      return text;
    }
    // Without a source line, the word at the address is shown disassembled instead.
    std::optional<DecodedWord> d = decode_word(program_->word(address));
    return "address " + hex3_text(static_cast<long>(address)) + ": " +
           (d ? disassemble(*d) : std::string("(no instruction)"));
  }

  int finish(const Core& core, Stop stop) {
    // Flushed first, so that where both streams go to one place the events come ahead of the
    // reports that follow.
    out_.flush();
    if (stop == Stop::kFault) err_.write_line(fault_text(core));
    if (expect_) {
      // After a fault the expectations are not closed off, but a difference found before it is
      // still reported below.
      if (stop != Stop::kFault) expect_->finish();
      if (expect_->differs()) err_.write_text(expect_->report());
    }
    if (options_.state) write_state(core.state(), err_);
    if (vcd_) vcd_->finish(core.state().cycle);
    // Reaching the cycle limit or the --until address counts as success unless the output
    // differed.
    const bool failed = stop == Stop::kFault || (expect_ && expect_->differs());
    return failed ? kStatusFailed : kStatusOk;
  }

  const Options& options_;
  const SimEnvironment& environment_;
  TextWriter& out_;
  TextWriter& err_;
  std::string current_file_;
  std::unique_ptr<Program> program_;
  SourceLines source_;
  DebugInfo info_;
  std::optional<vorel2::SourceLineLookup> source_text_;  // of the first difference's writer
  Stimulus stimulus_;
  std::unique_ptr<ExpectChecker> expect_;
  std::unique_ptr<Trace> trace_;
  std::unique_ptr<VcdWriter> vcd_;
  std::unique_ptr<BothObservers> both_;
  Observer* observer_ = nullptr;
};

void usage_error(TextWriter& err, const std::string& text) {
  err.write_text(usage_error_text("vorel2-sim", text));
}

}  // namespace

int run_simulator(const std::vector<std::string>& args, TextWriter& out, TextWriter& err) {
  return run_simulator(args, SimEnvironment{}, out, err);
}

int run_simulator(const std::vector<std::string>& args, const SimEnvironment& environment,
                  TextWriter& out, TextWriter& err) {
  const ParsedOptions parsed = parse_options(args);
  int status = kStatusOk;
  // A parse error takes precedence, even when the arguments also ask for help or the version.
  if (!parsed.error.empty()) {
    usage_error(err, parsed.error);
    status = kStatusTrouble;
  } else if (parsed.options.help) {
    out.write_text(kUsageText);
  } else if (parsed.options.version) {
    out.write_line(version_line("vorel2-sim"));
  } else if (parsed.options.dap) {
    try {
      // The session talks over the process's own standard streams, so a caller that passes its own
      // `out` does not capture it.
      DapChannel channel(os::standard_input(), os::standard_output());
      status = run_dap(channel);
    } catch (const std::bad_alloc&) {
      err.write_line(kOutOfMemory);
      status = kStatusTrouble;
    }
  } else {
    try {
      status = Simulation(parsed.options, environment, out, err).run();
    } catch (const FatalError& error) {
      // A reader that has gone, or a signal: nothing more is said, and the
      // dump begun has been removed on the way here.
      return stop_status(error.cause, kStatusTrouble);
    } catch (const std::bad_alloc&) {
      // run() handles running out of memory itself; this catches a further failure while it builds
      // or writes its messages.
      err.write_line(kOutOfMemory);
      status = kStatusTrouble;
    }
  }
  try {
    // `out` is flushed before `err`, so that a failure here can still be described there.
    out.flush();
  } catch (const FatalError& error) {
    if (error.cause != StopCause::kNone) return stop_status(error.cause, kStatusTrouble);
    err.write_line("vorel2-sim: standard output: " + os_error_text(error));
    status = kStatusTrouble;
  }
  try {
    err.flush();
  } catch (const FatalError&) {
    status = kStatusTrouble;  // nowhere left to say so
  }
  return status;
}

}  // namespace vorel2::sim
