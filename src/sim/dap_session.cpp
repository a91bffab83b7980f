/*
 * Serves one debug adapter client until it disconnects or its input ends. Each request goes from
 * serve() through handle() to dispatch(), is answered, and may leave an action in pending_ that
 * runs only after the answer has gone. A motion runs the debugger inside such an action, and the
 * debugger calls pause_check() meanwhile, which handles new requests on the same stack; running_,
 * pause_requested_ and done_ carry the news between the two levels. Requests about the program
 * need a completed launch, and configurationDone starts the run.
 */
#include "sim/dap_session.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/text.h"
#include "image/formats/image_error.h"
#include "image/formats/image_reader.h"
#include "isa/decoder.h"
#include "model/register_name_table.h"
#include "os/fatal_code.h"
#include "sim/debugger.h"
#include "sim/dvl_program.h"
#include "sim/event_line.h"
#include "sim/map_file.h"
#include "sim/run_reports.h"
#include "sim/run_simulator.h"

namespace vorel2::sim {
namespace {

using nlohmann::json;

// The simulated core is shown to the client as a single thread; `threads` and the stopped event
// must give the same id.
constexpr int kThread = 1;
// The variables references of the four scopes.
enum : int { kRegisters = 1, kFlags, kPorts, kStack };
// The disassembly of an image without a source.
constexpr int kDisassemblyReference = 1;

/// A request that cannot be served, answered with its text.
struct RequestError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string address_text(unsigned address) { return "0x" + hex3_text(address); }

// A leading slash of either kind or a drive such as "C:" counts, whatever system the adapter runs
// on.
bool is_absolute(const std::string& path) {
  return (!path.empty() && (path[0] == '/' || path[0] == '\\')) ||
         (path.size() >= 2 && path[1] == ':');
}

// Joins a relative path to the client's cwd. An empty path stays empty, so launch can still tell
// that no program was given.
std::string resolved(const std::string& cwd, const std::string& path) {
  if (cwd.empty() || path.empty() || is_absolute(path)) return path;
  return cwd + "/" + path;
}

std::string base_name(const std::string& path) {
  // Both separators are looked for, so "src\a.dvl" and "src/a.dvl" both give "a.dvl".
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A memory reference: hex digits, with or without 0x.
std::optional<long> parse_reference(std::string text) {
  // The prefix goes only when something follows it; a bare "0x" is kept and then fails on its 'x'.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.erase(0, 2);
  if (text.empty() || text.size() > 8) return std::nullopt;
  long value = 0;
  for (char c : upper_case(text)) {
    if (!is_hex_digit(c)) return std::nullopt;
    // upper_case() has left only 'A' to 'F' for the letters: "1F" gives 1, then 1 * 16 + 15 = 31.
    value = value * 16 + (c <= '9' ? c - '0' : c - 'A' + 10);
  }
  return value;
}

// The reason of a stopped event. run() deals with kFault and kEnd before it asks here, so in
// practice the text is for the other reasons. There is no default case, which lets a compiler warn
// when a new reason is added.
const char* reason_text(StopReason reason) {
  switch (reason) {
    case StopReason::kBreakpoint: return "breakpoint";
    case StopReason::kFunctionBreakpoint: return "function breakpoint";
    case StopReason::kInstructionBreakpoint: return "instruction breakpoint";
    case StopReason::kDataBreakpoint: return "data breakpoint";
    case StopReason::kPause: return "pause";
    case StopReason::kFault: return "exception";
    case StopReason::kStep:
    case StopReason::kEnd: break;
  }
  return "step";
}

std::string disassembly_of(const Program& program, std::size_t address) {
  // A word that does not decode still gets a text, so a listing keeps one line for each address.
  std::optional<DecodedWord> d = decode_word(program.word(address));
  return d ? disassemble(*d) : std::string("(no instruction)");
}

// The state of one client's debugging session and the handlers of its requests. Handlers return
// the body of the answer or throw RequestError; they do not send the answer themselves, and work
// that must follow it goes into pending_.
class Session {
 public:
  explicit Session(DapChannel& channel) : channel_(channel) {}

  // Returns the exit status. An end of input without a disconnect is a normal end; a message that
  // cannot be read is trouble, whether it is met here or by pause_check() during a run.
  int serve() {
    while (!done_) {
      std::optional<json> message;
      try {
        message = channel_.read();
      } catch (const std::exception&) {
        return kStatusTrouble;  // no protocol to answer in
      }
      if (!message) break;
      handle(*message);
    }
    return no_protocol_ ? kStatusTrouble : kStatusOk;
  }

 private:
  // The fields of a request's envelope, read without trusting their types:
  // a client's fault in them is answered, never fatal.
  struct Envelope {
    // Stays 0 when the request has no integer seq, and the answer then refers to request 0.
    std::int64_t seq = 0;
    std::string command;
  };

  static Envelope envelope_of(const json& message) {
    Envelope envelope;
    if (auto seq = message.find("seq"); seq != message.end() && seq->is_number_integer())
      envelope.seq = seq->get<std::int64_t>();
    if (auto command = message.find("command"); command != message.end() && command->is_string())
      envelope.command = command->get<std::string>();
    return envelope;
  }

  void handle(const json& message) {
    // Only a request is answered: anything else a client may send (an event,
    // a response, a body that is no object) passes.
    if (!message.is_object()) return;
    // A type that is missing or not a string is simply unequal to "request", so the comparison
    // does not throw.
    if (auto type = message.find("type"); type == message.end() || *type != "request") return;
    const Envelope request = envelope_of(message);
    try {
      // envelope_of() leaves the command empty both when it is missing and when it is not a
      // string.
      if (request.command.empty()) throw RequestError("a request needs a 'command' string");
      auto arguments = message.find("arguments");
      // Handlers read their fields with value(), which throws a json::exception when a field has
      // the wrong type or the arguments are no object; the second catch below turns that into a
      // failed answer and the session goes on.
      json body = dispatch(request.command,
                           arguments == message.end() ? json::object() : *arguments);
      respond(request, true, body, "");
    } catch (const RequestError& error) {
      respond(request, false, json::object(), error.what());
    } catch (const json::exception& error) {
      respond(request, false, json::object(), std::string("malformed arguments: ") + error.what());
    }
    // Runs after a failed answer too; the handlers set pending_ as their last step, so a request
    // that threw has left nothing there.
    after_response();
  }

  void respond(const Envelope& request, bool success, const json& body,
               const std::string& message) {
    // Responses and events draw on the same counter, so the client sees one rising sequence.
    json response = {{"seq", ++seq_},
                     {"type", "response"},
                     {"request_seq", request.seq},
                     {"success", success},
                     {"command", request.command}};
    // An empty body is left out rather than sent as {}.
    if (!body.empty()) response["body"] = body;
    if (!success) {
      response["message"] = message;
      // The text goes out twice: as the short message and in the structured error that the
      // protocol lets a client show to its user.
      response["body"] = {{"error", {{"id", 1}, {"format", message}}}};
    }
    // Not held, so it also pushes out the output events gathered before it and the order of seq is
    // kept on the wire.
    channel_.send(response);
  }

  // Sends an event at once, or leaves it in the channel's buffer when `hold` is set; only the
  // program's output uses that.
  void event(const std::string& name, const json& body = json::object(), bool hold = false) {
    json e = {{"seq", ++seq_}, {"type", "event"}, {"event", name}};
    if (!body.empty()) e["body"] = body;
    channel_.send(e, hold);
  }

  // What a request asks for after its response has gone: the run goes on.
  void after_response() {
    if (!pending_) return;
    // Copied and cleared before the call, because the action may be a whole run. Requests handled
    // during that run come through here again and would otherwise start the same action a second
    // time; they may also set an action of their own.
    const auto action = *pending_;
    pending_.reset();
    action();
  }

  // Finds the handler by name. The commands tested first work without a program or check for
  // themselves; those in kAfterLaunch need one.
  json dispatch(const std::string& command, const json& a) {
    if (command == "initialize") {
      take_client_numbering(a);
      return capabilities();
    }
    if (command == "launch") return launch(a);
    if (command == "disconnect" || command == "terminate") return finish_session(command);
    if (command == "configurationDone") return configuration_done();
    // No exception filters are offered, so there is nothing to set and the request just succeeds.
    if (command == "setExceptionBreakpoints") return json::object();
    if (command == "threads")
      return {{"threads", json::array({{{"id", kThread}, {"name", "vorel2"}}})}};
    if (command == "pause") {
      // Only a flag: during a run pause_check() is further up the stack and passes it to the
      // debugger. With nothing running it has no effect, since run() clears it at its start.
      pause_requested_ = true;
      return json::object();
    }
    if (command == "source") return source(a);
    // Lets an unknown command be called unknown even before a launch, instead of failing for want
    // of a program. A new command of this kind needs an entry here as well as a branch below;
    // without the entry it is refused before its branch is reached.
    static constexpr std::string_view kAfterLaunch[] = {"setBreakpoints",
                                                        "setFunctionBreakpoints",
                                                        "setInstructionBreakpoints",
                                                        "dataBreakpointInfo",
                                                        "setDataBreakpoints",
                                                        "stackTrace",
                                                        "scopes",
                                                        "variables",
                                                        "setVariable",
                                                        "evaluate",
                                                        "disassemble",
                                                        "continue",
                                                        "next",
                                                        "stepIn",
                                                        "stepOut",
                                                        "stepBack",
                                                        "reverseContinue"};
    if (std::find(std::begin(kAfterLaunch), std::end(kAfterLaunch), command) ==
        std::end(kAfterLaunch)) {
      throw RequestError("unknown request '" + command + "'");
    }
    require_program();
    // Takes in the source, function, instruction and data breakpoint requests. setVariable begins
    // with "set" too but lacks "Breakpoints", so it goes on to its handler.
    if (no_debug_ && command.rfind("set", 0) == 0 && command.find("Breakpoints") != std::string::npos)
      return none_verified(a);
    if (command == "setBreakpoints") return set_breakpoints(a);
    if (command == "setFunctionBreakpoints") return set_function_breakpoints(a);
    if (command == "setInstructionBreakpoints") return set_instruction_breakpoints(a);
    if (command == "dataBreakpointInfo") return data_breakpoint_info(a);
    if (command == "setDataBreakpoints") return set_data_breakpoints(a);
    if (command == "stackTrace") return stack_trace(a);
    if (command == "scopes") return scopes();
    if (command == "variables") return variables(a);
    if (command == "setVariable") return set_variable(a);
    if (command == "evaluate") return evaluate(a);
    if (command == "disassemble") return disassemble_request(a);
    if (command == "continue" || command == "next" || command == "stepIn" || command == "stepOut" ||
        command == "stepBack" || command == "reverseContinue") {
      return motion(command);
    }
    // Reached only by a name that is in kAfterLaunch but has no branch above.
    throw RequestError("unknown request '" + command + "'");
  }

  // A client counts lines and columns from 1 unless it says it counts them
  // from 0; the adapter's own places count from 1.
  void take_client_numbering(const json& a) {
    // value() throws on anything but an object, so odd arguments to initialize are passed over and
    // both counts stay as they were.
    if (!a.is_object()) return;
    // The shift is added to the client's lines and taken from ours: with lines from 0, the
    // client's 9 is our 10.
    line_shift_ = a.value("linesStartAt1", true) ? 0 : 1;
    column_shift_ = a.value("columnsStartAt1", true) ? 0 : 1;
  }

  // A line of ours as the client counts it; 0 (no line) stays 0.
  int client_line(int line) const { return line > 0 ? line - line_shift_ : line; }

  // What the client may ask for. Each entry set to true needs its handler in dispatch();
  // supportsConfigurationDoneRequest matters most, because the run does not start until that
  // request comes.
  static json capabilities() {
    return {{"supportsConfigurationDoneRequest", true},
            {"supportsFunctionBreakpoints", true},
            {"supportsConditionalBreakpoints", true},
            {"supportsHitConditionalBreakpoints", true},
            {"supportsEvaluateForHovers", true},
            {"supportsStepBack", true},
            {"supportsSetVariable", true},
            {"supportsDataBreakpoints", true},
            {"supportsDisassembleRequest", true},
            {"supportsInstructionBreakpoints", true},
            {"supportsTerminateRequest", true},
            {"supportsSteppingGranularity", false},
            {"supportsRestartRequest", false},
            {"supportsExceptionInfoRequest", false},
            {"exceptionBreakpointFilters", json::array()}};
  }

  void require_program() const {
    // launch() makes debugger_ last, after program, map and stimulus have been read, so its
    // presence stands for a complete launch.
    if (!debugger_) throw RequestError("no program is launched");
  }

  // ---- launch

  json launch(const json& a) {
    // A launch that failed has left debugger_ empty, so the client may try again; after one that
    // succeeded a second is refused.
    if (debugger_) throw RequestError("a program is launched already");
    const std::string cwd = a.value("cwd", "");
    const std::string program = resolved(cwd, a.value("program", ""));
    if (program.empty()) throw RequestError("launch needs a 'program'");
    // A run without debugging (an editor's "Run Without Debugging") stops
    // neither on entry nor at a breakpoint; pause still stops it.
    no_debug_ = a.value("noDebug", false);
    // With noDebug set, stopOnEntry is ignored even if the client sends both.
    stop_on_entry_ = !no_debug_ && a.value("stopOnEntry", false);
    const std::uint64_t cycles = a.value("cycles", std::uint64_t{1'000'000});
    const std::uint64_t stack = a.value("stack", std::uint64_t{kDefaultStackDepth});
    // A negative number turns into a huge unsigned one in the conversion and is refused here as
    // well.
    if (stack < 1 || stack > 65535) throw RequestError("'stack' is 1 to 65535");
    // Must come before the map, which is read against *program_ and adds to info_.
    load_program(program);
    if (a.contains("map")) {
      // A map given along with a program whose source is already known is ignored.
      if (info_.source_path.empty()) {
        const std::string map = resolved(cwd, a.at("map").get<std::string>());
        if (std::optional<std::string> error = read_map(map, *program_, info_))
          throw RequestError("vorel2-sim: " + *error);
      }
    }
    if (a.contains("stimulus")) {
      const std::string stimulus = resolved(cwd, a.at("stimulus").get<std::string>());
      try {
        // A fault can come back as a returned text or as a thrown FatalError; both become a
        // RequestError, so the launch fails with an answer and the session lives on.
        if (std::optional<std::string> error = stimulus_.read_file(stimulus))
          throw RequestError(*error);
      } catch (const FatalError& error) {
        throw RequestError("vorel2-sim: " + stimulus + ": " + os_error_text(error.code));
      }
    }
    // The callback turns each port event into one line of output. It is held, because a run can
    // produce very many of them; pause_check() and the next message that is not held send them on.
    debugger_ = std::make_unique<Debugger>(
        *program_, stimulus_, static_cast<std::size_t>(stack), cycles,
        [this](std::uint64_t cycle, std::uint8_t port, std::uint8_t value) {
          EventText text;
          std::string line(format_event(text, cycle, port, value));
          line += '\n';
          event("output", {{"category", "stdout"}, {"output", line}}, true);
        });
    debugger_->set_pause_check([this] { return pause_check(); });
    // Sent after launch and not after initialize: it invites the client to send its breakpoints,
    // and those need the program to be loaded.
    pending_ = [this] { event("initialized"); };
    return json::object();
  }

  // Fills program_, and info_ for a source, or throws. A .dvl file is assembled; another file is
  // read as an image in the format its extension tells. Whatever was said on the way goes to the
  // client as stderr output, even when the load succeeds.
  void load_program(const std::string& path) {
    std::string diagnostics;
    TextWriter err = TextWriter::capture(&diagnostics);
    std::optional<ProgramMemory> memory;
    try {
      if (is_dvl_name(path)) {
        memory = assemble_dvl(path, DiagnosticsFormat::gcc, err, nullptr, &info_);
      } else if (std::optional<ImageFormat> format = format_of_path(path)) {
        ImageRead image = read_image(path, *format);
        if (!image.memory) diagnostics = "vorel2-sim: " + image.error + "\n";
        memory = image.memory;
      } else {
        diagnostics =
            "vorel2-sim: " + path + ": neither a .dvl source nor an image by its extension\n";
      }
    } catch (const FatalError& error) {
      diagnostics += "vorel2-sim: " + path + ": " + os_error_text(error.code) + "\n";
    }
    // Brings out what the writer still holds before `diagnostics` is read below.
    err.flush();
    if (!diagnostics.empty()) event("output", {{"category", "stderr"}, {"output", diagnostics}});
    // The client gets just the first line in the failed answer; the full text has gone out in the
    // event above.
    if (!memory) throw RequestError("the program cannot be run: " + first_line(diagnostics));
    program_ = std::make_unique<Program>(*memory);
    program_path_ = path;
  }

  // Without a newline find() gives npos and the whole text is returned.
  static std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

  json configuration_done() {
    require_program();
    // The run starts from pending_, so the client has its answer before the first stopped or
    // output event.
    pending_ = [this] {
      if (stop_on_entry_) {
        // Nothing has been executed at this point; the stop is only reported, and the first motion
        // request starts the program.
        stopped("entry");
      } else {
        run(&Debugger::continue_run);
      }
    };
    return json::object();
  }

  // A terminate while the run has not ended reports the end and keeps the session open for the
  // disconnect that follows. A disconnect, or a terminate with nothing left to end, closes the
  // session; its answer is still sent, since serve() looks at done_ only after handle() returns.
  json finish_session(const std::string& command) {
    if (command == "terminate" && debugger_ && !ended_) {
      pending_ = [this] { end_run(kStatusOk); };
    } else {
      done_ = true;
    }
    return json::object();
  }

  // ---- running

  bool pause_check() {
    // The debugger calls this during a run. Held output goes out first, so that a long run shows
    // its events even while no request comes.
    channel_.flush();
    // waiting() is also true at the end of the input, where read() returns nothing, so a client
    // that goes away ends the run. Once done_ is set nothing more is read.
    while (!done_ && channel_.waiting()) {
      std::optional<json> message;
      try {
        message = channel_.read();
      } catch (const std::exception&) {
        // serve() is further down the stack with the debugger in between, so the fault is kept in
        // a flag that serve() turns into its exit status.
        no_protocol_ = true;
        done_ = true;
        break;
      }
      if (!message) {
        done_ = true;
        break;
      }
      // Handled in the middle of the run: state and breakpoint requests are served at once, while
      // motion() refuses because running_ is set.
      handle(*message);
    }
    // True asks the debugger to stop.
    return pause_requested_ || done_;
  }

  // Checks that the program may move and leaves the move itself in pending_, so that the answer
  // precedes any event of the run.
  json motion(const std::string& command) {
    if (running_) throw RequestError("the program is running");
    if (ended_) throw RequestError("the run has ended");
    using Step = StopReason (Debugger::*)();
    // The last branch takes whatever is left, which is reverseContinue, as dispatch() passes only
    // the six motion commands.
    const Step step = command == "continue"   ? &Debugger::continue_run
                      : command == "next"     ? &Debugger::step_over
                      : command == "stepIn"   ? &Debugger::step_in
                      : command == "stepOut"  ? &Debugger::step_out
                      : command == "stepBack" ? &Debugger::step_back
                                              : &Debugger::reverse_continue;
    const bool backwards = command == "stepBack" || command == "reverseContinue";
    // After a fault the run can only go back; any step forwards ends it.
    if (debugger_->faulted() && !backwards) {
      // No further instruction is executed; the client is told that the program exited with the
      // status of a failed run.
      pending_ = [this] { end_run(kStatusFailed); };
    } else {
      pending_ = [this, step] { run(step); };
    }
    return command == "continue" ? json{{"allThreadsContinued", true}} : json::object();
  }

  // Carries out one motion and reports how it stopped. The call blocks until the debugger returns,
  // while pause_check() keeps the client served.
  void run(StopReason (Debugger::*step)()) {
    // Drops a pause that was asked for while nothing ran; otherwise it would stop this motion at
    // once.
    pause_requested_ = false;
    running_ = true;
    const StopReason reason = ((*debugger_).*step)();
    running_ = false;
    // A pause may arrive just as the run stops for another reason; it is spent then and must not
    // count later.
    pause_requested_ = false;
    // The session is over, by a disconnect, the end of the input or an unreadable message, so no
    // stop is reported.
    if (done_) return;
    if (reason == StopReason::kEnd) return end_run(kStatusOk);
    if (reason == StopReason::kFault) {
      std::string text = fault_text(debugger_->core());
      // Cuts as many characters as the prefix has without comparing them, so fault_text() must
      // begin with exactly this prefix.
      text.erase(0, std::string("vorel2-sim: ").size());
      return stopped("exception", text);
    }
    stopped(reason_text(reason));
  }

  // Reports a stop. With a text, as for a fault, it is sent both as the description and as the
  // further text, since clients show one or the other.
  void stopped(const std::string& reason, const std::string& text = "") {
    json body = {{"reason", reason}, {"threadId", kThread}, {"allThreadsStopped", true}};
    if (!text.empty()) {
      body["text"] = text;
      body["description"] = text;
    }
    event("stopped", body);
  }

  void end_run(int status) {
    // From here on motion() refuses every command, but the session goes on serving, so the last
    // state can still be looked at.
    ended_ = true;
    event("exited", {{"exitCode", status}});
    event("terminated");
  }

  // ---- breakpoints

  bool is_program_source(const json& source) const {
    // Without a source the client knows the program only by the reference that source_json() gave
    // it.
    if (info_.source_path.empty())
      return source.value("sourceReference", 0) == kDisassemblyReference;
    const std::string path = source.value("path", "");
    if (path.empty()) return false;
    // The same base name is enough, so "/old/a.dvl" matches "/new/a.dvl" when the client names the
    // file by another path.
    return os::same_file(path, info_.source_path) ||
           base_name(path) == base_name(info_.source_path);
  }

  // The condition and hit condition of a breakpoint at `address`; false with
  // `message` set where one is malformed.
  bool conditions(const json& b, std::uint16_t address, Breakpoint& bp, std::string& message) {
    // The first malformed part ends the check with its message. `bp` is written only once both
    // have been parsed, so a false result leaves it as it was.
    std::optional<Condition> c = parse_condition(b.value("condition", ""), info_, address, message);
    if (!c) return false;
    std::optional<HitCondition> h = parse_hit_condition(b.value("hitCondition", ""), message);
    if (!h) return false;
    bp.condition = *c;
    bp.hit_condition = *h;
    return true;
  }

  json verified(bool ok, const std::string& message) {
    // Each answer takes a fresh id, refused breakpoints included, and all kinds share the counter,
    // so no id occurs twice in a session.
    json r = {{"id", ++breakpoint_ids_}, {"verified", ok}};
    if (!message.empty()) r["message"] = message;
    return r;
  }

  // The request carries the full list for one source, so the new set replaces the old one. Every
  // breakpoint asked for gets exactly one answer, in the order of the request, because the client
  // pairs them by position.
  json set_breakpoints(const json& a) {
    const json source = a.value("source", json::object());
    const bool ours = is_program_source(source);
    std::vector<Breakpoint> set;
    json answers = json::array();
    for (const json& b : a.value("breakpoints", json::array())) {
      const int line = b.value("line", 0) + line_shift_;
      std::optional<DebugInfo::Place> place;
      if (ours && info_.source_path.empty()) {
        if (line >= 1 && line <= static_cast<int>(Program::kWords))
          place = DebugInfo::Place{static_cast<std::uint16_t>(line - 1), line};
      } else if (ours) {
        place = info_.instruction_from_line(line);
      }
      if (!place) {
        // Refused, yet answered, so that the answers after it keep their positions.
        json r = verified(false, ours ? "no instruction on this line or after it"
                                      : "not a source of the program");
        r["line"] = client_line(line);
        answers.push_back(r);
        continue;
      }
      Breakpoint bp;
      bp.address = place->address;
      std::string message;
      const bool ok = conditions(b, place->address, bp, message);
      if (ok) set.push_back(bp);
      json r = verified(ok, message);
      // The line of the instruction found, which may be below the one asked for; the client moves
      // its mark there.
      r["line"] = client_line(place->line);
      r["source"] = source;
      r["instructionReference"] = address_text(place->address);
      answers.push_back(r);
    }
    // Only for our own source: a client sends one such request for each file with breakpoints, and
    // a request for another file would otherwise clear the program's set.
    if (ours) debugger_->set_breakpoints(BreakKind::kSource, std::move(set));
    return {{"breakpoints", answers}};
  }

  json set_function_breakpoints(const json& a) {
    std::vector<Breakpoint> set;
    json answers = json::array();
    for (const json& b : a.value("breakpoints", json::array())) {
      const std::string name = b.value("name", "");
      // Null when there is no such label; the name is then refused and the remaining ones are
      // still tried.
      const DefinedName* label = info_.find_label(name);
      if (label == nullptr) {
        answers.push_back(verified(false, "'" + name + "' is no label of the program"));
        continue;
      }
      answers.push_back(breakpoint_at(b, static_cast<std::uint16_t>(label->value), set));
    }
    // Replaces the breakpoints of this kind only; those set by line or by address are handed over
    // under their own kinds.
    debugger_->set_breakpoints(BreakKind::kFunction, std::move(set));
    return {{"breakpoints", answers}};
  }

  json set_instruction_breakpoints(const json& a) {
    std::vector<Breakpoint> set;
    json answers = json::array();
    for (const json& b : a.value("breakpoints", json::array())) {
      std::optional<long> reference = parse_reference(b.value("instructionReference", ""));
      // A reference that cannot be read becomes -1 and falls to the same range check. "0x010" with
      // an offset of -1 gives 16 - 1 = 15, which is address 00F.
      const long address = reference ? *reference + b.value("offset", 0L) : -1;
      if (address < 0 || address >= static_cast<long>(Program::kWords)) {
        answers.push_back(verified(false, "no address of program memory (000 to 3FF)"));
        continue;
      }
      answers.push_back(breakpoint_at(b, static_cast<std::uint16_t>(address), set));
    }
    debugger_->set_breakpoints(BreakKind::kInstruction, std::move(set));
    return {{"breakpoints", answers}};
  }

  // A function or instruction breakpoint at `address`, with its condition
  // and hit condition: added to `set` when they are well formed; the answer
  // says so and where it stands.
  json breakpoint_at(const json& b, std::uint16_t address, std::vector<Breakpoint>& set) {
    Breakpoint bp;
    bp.address = address;
    std::string message;
    const bool ok = conditions(b, bp.address, bp, message);
    if (ok) set.push_back(bp);
    json r = verified(ok, message);
    add_place(r, bp.address);
    return r;
  }

  void add_place(json& r, std::uint16_t address) const {
    r["instructionReference"] = address_text(address);
    const int line = line_at(address);
    // An instruction with no line known gets its address alone, without a line or a source.
    if (line > 0) {
      r["line"] = client_line(line);
      r["source"] = source_json();
    }
  }

  // A data breakpoint's id: "port:PP" for an output port, "register:RR".
  json data_breakpoint_info(const json& a) {
    const int scope = a.value("variablesReference", 0);
    const std::string name = a.value("name", "");
    // The name is the one variables() lists for an output: "port_3F" gives the id "port:3F". An
    // input is listed as "in_port_..." and does not match.
    if (scope == kPorts && name.rfind("port_", 0) == 0) {
      return {{"dataId", "port:" + name.substr(5)},
              {"description", "output port " + name.substr(5)},
              {"accessTypes", json::array({"write"})},
              {"canPersist", true}};
    }
    if (scope == kRegisters) {
      if (std::optional<std::size_t> r = register_of_variable(name)) {
        // The id holds the register's number and not its shown name, because the name can change
        // with the program counter while the id must stay valid.
        return {{"dataId", "register:" + hex2_text(static_cast<long>(*r))},
                {"description", "register " + register_variable_name(*r)},
                {"accessTypes", json::array({"write"})},
                {"canPersist", true}};
      }
    }
    // By the protocol a null dataId tells the client that no data breakpoint can be set here.
    return {{"dataId", nullptr}, {"description", "only output ports and registers can be watched"}};
  }

  json none_verified(const json& a) {
    json answers = json::array();
    // One refusal for each breakpoint asked for, since the client expects as many answers as it
    // sent.
    for (std::size_t n = a.value("breakpoints", json::array()).size(); n > 0; --n)
      answers.push_back(verified(false, "a run without debugging stops at no breakpoint"));
    return {{"breakpoints", answers}};
  }

  json set_data_breakpoints(const json& a) {
    std::vector<Watch> set;
    json answers = json::array();
    for (const json& b : a.value("breakpoints", json::array())) {
      const std::string id = b.value("dataId", "");
      const std::size_t colon = id.find(':');
      std::uint8_t number = 0;
      const std::string kind = id.substr(0, colon);
      // Takes apart the ids made by data_breakpoint_info(). A port may be any two hex digits, a
      // register must be below 32: "register:1F" is 31 and passes, "register:20" is 32 and is
      // refused. The colon is tested first, so that the text after it is taken only when there is
      // one.
      const bool ok = colon != std::string::npos && (kind == "port" || kind == "register") &&
                      parse_hex2(std::string_view(id).substr(colon + 1), number) &&
                      (kind == "port" || number < 32) && b.value("accessType", "write") == "write";
      if (ok) set.push_back({kind == "port", number});
      answers.push_back(verified(ok, ok ? "" : "not a port or register to watch for writes"));
    }
    // Replaces all the watches; an empty list clears them.
    debugger_->set_watches(std::move(set));
    return {{"breakpoints", answers}};
  }

  // ---- frames and variables

  int line_at(std::size_t address) const {
    // Line and address differ by one in the listing; set_breakpoints() relies on the same rule in
    // the other direction.
    if (info_.source_path.empty()) return static_cast<int>(address) + 1;
    return info_.line_of(address);
  }

  json source_json() const {
    // A sourceReference makes the client fetch the text by a `source` request, as there is no file
    // it could open.
    if (info_.source_path.empty()) {
      return {{"name", base_name(program_path_) + " (disassembly)"},
              {"sourceReference", kDisassemblyReference}};
    }
    return {{"name", base_name(info_.source_path)}, {"path", info_.source_path}};
  }

  json frame(int id, const std::string& name, std::size_t address) const {
    json f = {{"id", id},
              {"name", name},
              {"line", client_line(line_at(address))},
              {"column", 1 - column_shift_},
              {"instructionPointerReference", address_text(static_cast<unsigned>(address))}};
    // Without a line the frame gets no source, and the client can fall back on the instruction
    // pointer reference.
    if (line_at(address) > 0) f["source"] = source_json();
    return f;
  }

  // Names the routine by the label that label_before() finds, or by the bare address when there is
  // none.
  std::string routine_name(std::size_t address) const {
    const DefinedName* label = info_.label_before(address);
    return label != nullptr ? label->name : hex3_text(static_cast<long>(address));
  }

  json stack_trace(const json& a) {
    const CoreState& s = debugger_->state();
    json frames = json::array();
    // The innermost frame comes first, as the protocol wants, at the current program counter.
    frames.push_back(frame(1, routine_name(s.pc), s.pc));
    // From the newest entry to the oldest; testing before the decrement ends the loop at 0 without
    // the unsigned index wrapping round.
    for (std::size_t i = s.stack_used; i-- > 0;) {
      const int id = static_cast<int>(frames.size()) + 1;
      // An entry pushed by an interrupt is shown at its own address, because no call instruction
      // stands before it.
      if (s.pushed_by_interrupt[i] != 0) {
        frames.push_back(frame(id, "interrupt", s.stack[i]));
      } else {
        // The frame is shown at the word before the pushed address, where the call stands: 011
        // gives 010. Adding kWords first keeps the sum from going below zero, so 000 gives 3FF.
        const std::size_t call = (s.stack[i] + Program::kWords - 1) % Program::kWords;
        frames.push_back(frame(id, routine_name(call), call));
      }
    }
    const std::size_t total = frames.size();
    const std::size_t start = a.value("startFrame", std::size_t{0});
    const std::size_t levels = a.value("levels", std::size_t{0});
    json shown = json::array();
    // Zero levels means all frames. Of five frames, startFrame 1 with levels 2 gives the second
    // and third; totalFrames is still 5, so the client knows there are more. A start past the end
    // gives an empty list.
    for (std::size_t i = start; i < total && (levels == 0 || i < start + levels); ++i)
      shown.push_back(frames[i]);
    return {{"stackFrames", shown}, {"totalFrames", total}};
  }

  // The scopes are the same for every frame, since the registers, flags, ports and stack belong to
  // the core and not to a call.
  json scopes() const {
    auto scope = [](const char* name, int reference, bool expensive) {
      return json{{"name", name},
                  {"variablesReference", reference},
                  {"expensive", expensive},
                  {"presentationHint", "registers"}};
    };
    return {{"scopes",
             json::array({scope("Registers", kRegisters, false), scope("Flags", kFlags, false),
                          scope("Ports", kPorts, false), scope("Stack", kStack, false)})}};
  }

  static json variable(const std::string& name, const std::string& value,
                       const std::string& evaluate_name = "") {
    // A variablesReference of 0 tells the client that the value has no children to open.
    json v = {{"name", name}, {"value", value}, {"variablesReference", 0}};
    if (!evaluate_name.empty()) v["evaluateName"] = evaluate_name;
    return v;
  }

  // "s10", or "s10 (count_lo)" where a NAMEREG name is in force.
  std::string register_variable_name(std::size_t r) const {
    const std::string plain = register_value_text(static_cast<int>(r));
    // The name depends on the program counter, so the same register may be listed under another
    // name after the next stop.
    const std::string& name = info_.register_name(debugger_->state().pc, r);
    return name == plain ? plain : plain + " (" + name + ")";
  }

  std::optional<std::size_t> register_of_variable(const std::string& name) const {
    // Tries the names just as variables() shows them, "s10 (count_lo)" included, and then what
    // find_register() knows at this address.
    for (std::size_t r = 0; r < 32; ++r) {
      if (register_variable_name(r) == name) return r;
    }
    return info_.find_register(debugger_->state().pc, name);
  }

  json variables(const json& a) const {
    const CoreState& s = debugger_->state();
    json list = json::array();
    switch (a.value("variablesReference", 0)) {
      case kRegisters:
        for (std::size_t r = 0; r < 32; ++r) {
          // The third argument is the name alone, without the part in brackets, which evaluate()
          // can look up.
          list.push_back(variable(register_variable_name(r), hex2_text(s.registers[r]),
                                  info_.register_name(s.pc, r)));
        }
        break;
      case kFlags:
        list.push_back(variable("Z", s.z ? "1" : "0"));
        list.push_back(variable("C", s.c ? "1" : "0"));
        list.push_back(variable("IE", s.ie ? "1" : "0"));
        break;
      case kPorts:
        for (std::size_t p = 0; p < 256; ++p) {
          const int held = debugger_->held_outputs()[p];
          // A negative entry means that there is no value to show for the port, so of the 256 only
          // those with one are listed.
          if (held >= 0)
            list.push_back(variable("port_" + hex2_text(static_cast<long>(p)), hex2_text(held)));
        }
        // Inputs are listed only for the ports that the stimulus names.
        for (std::uint8_t p : debugger_->stimulus_ports())
          list.push_back(variable("in_port_" + hex2_text(p), hex2_text(s.inputs[p])));
        break;
      case kStack:
        // The top of the stack comes first and is number 0: with three entries, index 2 is shown
        // as "0" and index 0 as "2".
        for (std::size_t i = s.stack_used; i-- > 0;)
          list.push_back(variable(std::to_string(s.stack_used - 1 - i), hex3_text(s.stack[i])));
        break;
      default: throw RequestError("no such variables");
    }
    return {{"variables", list}};
  }

  // Changes a register or a flag in the debugger's own state. The value is checked in full before
  // anything is written, so a refused request changes nothing.
  json set_variable(const json& a) {
    CoreState& s = debugger_->state();
    const std::string name = a.value("name", "");
    const std::string value = a.value("value", "");
    const int scope = a.value("variablesReference", 0);
    std::string shown;
    if (scope == kRegisters) {
      std::optional<std::size_t> r = register_of_variable(name);
      std::uint8_t v = 0;
      if (!r) throw RequestError("'" + name + "' is no register");
      if (!parse_hex2(value, v)) throw RequestError("a register takes two hex digits");
      s.registers[*r] = v;
      shown = hex2_text(v);
    } else if (scope == kFlags && (name == "Z" || name == "C" || name == "IE")) {
      if (value != "0" && value != "1") throw RequestError("a flag takes 0 or 1");
      (name == "Z" ? s.z : name == "C" ? s.c : s.ie) = value == "1";
      shown = value;
    } else {
      throw RequestError("only registers and the flags Z, C and IE can be set");
    }
    // Must follow every change made through state(), as the debugger did not make the change
    // itself.
    debugger_->state_changed();
    return {{"value", shown}, {"variablesReference", 0}};
  }

  // Looks up a single name; there are no operators. It changes nothing, so a client may call it
  // for hovers.
  json evaluate(const json& a) const {
    std::string e = a.value("expression", "");
    while (!e.empty() && e.back() == ' ') e.pop_back();
    while (!e.empty() && e.front() == ' ') e.erase(0, 1);
    const CoreState& s = debugger_->state();
    std::string result;
    // A register name in force at the program counter wins over a constant of the same name, and a
    // constant over a label.
    if (std::optional<std::size_t> r = info_.find_register(s.pc, e)) {
      result = hex2_text(s.registers[*r]);
    } else if (const DefinedName* c = info_.find_constant(e)) {
      result = hex2_text(c->value);
    } else if (const DefinedName* l = info_.find_label(e)) {
      result = hex3_text(l->value);
    } else {
      throw RequestError("'" + e + "' is no register, constant or label");
    }
    return {{"result", result}, {"variablesReference", 0}};
  }

  // ---- memory

  json disassemble_request(const json& a) const {
    std::optional<long> base = parse_reference(a.value("memoryReference", ""));
    if (!base) throw RequestError("memoryReference is an address in hex");
    // Each address holds one instruction word, so the offset and the instruction offset simply add
    // up. From 010 with an instructionOffset of -20, the first address is 16 - 20 = -4.
    const long first = *base + a.value("offset", 0L) + a.value("instructionOffset", 0L);
    const long count = a.value("instructionCount", 0L);
    json list = json::array();
    for (long i = 0; i < count; ++i) {
      const long address = first + i;
      // Rows outside program memory are marked invalid but not dropped: the client asked for a
      // fixed number and places them by position. In the example above the first four rows are
      // such.
      if (address < 0 || address >= static_cast<long>(Program::kWords)) {
        list.push_back({{"address", "0x" + hex_text(address < 0 ? 0 : address)},
                        {"instruction", ""},
                        {"presentationHint", "invalid"}});
        continue;
      }
      const auto at = static_cast<std::size_t>(address);
      json item = {{"address", address_text(static_cast<unsigned>(at))},
                   {"instructionBytes", five_hex(program_->word(at))},
                   {"instruction", disassembly_of(*program_, at)}};
      // When several labels share the address, the first in the list is shown.
      for (const DefinedName& l : info_.labels) {
        if (l.value == at) {
          item["symbol"] = l.name;
          break;
        }
      }
      if (line_at(at) > 0) {
        item["location"] = source_json();
        item["line"] = client_line(line_at(at));
      }
      list.push_back(item);
    }
    return {{"instructions", list}};
  }

  static std::string five_hex(std::uint32_t word) {
    std::string text = hex_text(static_cast<long>(word));
    // Pads with zeros to five digits, so "1A" becomes "0001A". The minimum keeps the subtraction
    // from wrapping if the text is longer.
    return std::string(5 - std::min<std::size_t>(5, text.size()), '0') + text;
  }

  json source(const json& a) const {
    const int reference =
        a.value("sourceReference", a.value("source", json::object()).value("sourceReference", 0));
    // The listing exists only for a loaded program without a source; with a source the client
    // opens the file itself.
    if (!program_ || reference != kDisassemblyReference || !info_.source_path.empty())
      throw RequestError("no such source");
    std::string text;
    // Exactly one line for each word, in order of address: the lines of breakpoints and frames are
    // worked out from this, so a heading or a blank line would shift them all.
    for (std::size_t at = 0; at < Program::kWords; ++at) {
      text += hex3_text(static_cast<long>(at)) + "  " + five_hex(program_->word(at)) + "  " +
              disassembly_of(*program_, at) + "\n";
    }
    return {{"content", text}, {"mimeType", "text/plain"}};
  }

  // Not owned; the caller keeps the channel alive for as long as the session.
  DapChannel& channel_;
  int seq_ = 0;
  int breakpoint_ids_ = 0;
  int line_shift_ = 0;    // 1 for a client that counts lines from 0
  int column_shift_ = 0;  // the same for columns
  // Ends the loop in serve() and, by way of pause_check(), a run in progress.
  bool done_ = false;
  bool no_protocol_ = false;  // what came while the program ran was no message
  bool ended_ = false;
  // Set only around the debugger's call in run(), so a handler that finds it true was reached from
  // pause_check().
  bool running_ = false;
  bool pause_requested_ = false;
  bool stop_on_entry_ = false;
  bool no_debug_ = false;
  // At most one action, left by a handler and taken by after_response().
  std::optional<std::function<void()>> pending_;
  std::string program_path_;
  std::unique_ptr<Program> program_;
  // An empty source_path here is what switches lines, sources and breakpoints over to the
  // disassembly.
  DebugInfo info_;
  Stimulus stimulus_;
  // Declared after program_ and stimulus_, from which it is made, so it is destroyed before them.
  std::unique_ptr<Debugger> debugger_;
};

}  // namespace

// Blocks until the session is over and returns the status for the process to exit with.
int run_dap(DapChannel& channel) { return Session(channel).serve(); }

}  // namespace vorel2::sim
