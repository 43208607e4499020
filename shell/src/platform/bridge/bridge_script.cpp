// What the page sees of the desktop shell, for the page's host layer:
//
// Global: `window.__REELMARK_DESKTOP__`, defined only inside the desktop shell (not writable).
//   invoke(cmd, args = {}) -> Promise: resolves with the command's JSON result; rejects with the
//     error text (a string), e.g. "Command plugin:window|maximize not allowed by ACL".
//   listen(event, handler) -> Promise<unlisten>: handler receives {event, id, payload}; calling
//     unlisten() removes it ("plugin:event|unlisten").
//   emit(event, payload) -> Promise: sends an event to every web view ("plugin:event|emit").
//
// Wire: the page posts a JSON text {key, cmd, args} to the script-message handler "reelmark";
// the reply is a JSON text {"ok": <result>} or {"error": "<text>"}. `key` is the process's
// invocation key; a message without it is dropped unanswered. Events arrive by the shell calling
// `__REELMARK_DESKTOP__.__deliver({event, payload})`.
//
// Drag regions: an element with the attribute `data-reelmark-drag-region` moves the window when
// the primary button goes down on the element itself (not on a child without the attribute, nor
// on a link, button, form field, interactive role, focusable or editable element) and toggles
// maximise on a double-click there.
#include "bridge_script.hpp"

#include <nlohmann/json.hpp>

namespace reelmark::shell::platform {
namespace {

constexpr std::string_view script_head = "(() => {\nconst key = ";

constexpr std::string_view script_body = R"js(;
if (window.__REELMARK_DESKTOP__) return;
const handler = window.webkit && window.webkit.messageHandlers &&
                window.webkit.messageHandlers.reelmark;
if (!handler) return;

async function invoke(cmd, args = {}) {
  const text = await handler.postMessage(JSON.stringify({ key, cmd, args }));
  const reply = JSON.parse(text);
  if (Object.prototype.hasOwnProperty.call(reply, "error")) throw reply.error;
  return reply.ok === undefined ? null : reply.ok;
}

const listeners = new Map();
let nextListener = 1;

async function listen(event, callback) {
  const id = nextListener++;
  listeners.set(id, { event, callback });
  try {
    await invoke("plugin:event|listen", { event, handler: id });
  } catch (error) {
    listeners.delete(id);
    throw error;
  }
  return async () => {
    if (!listeners.delete(id)) return;
    await invoke("plugin:event|unlisten", { event, eventId: id });
  };
}

function deliver(message) {
  for (const [id, listener] of listeners) {
    if (listener.event !== message.event) continue;
    try {
      listener.callback({ event: message.event, id, payload: message.payload });
    } catch (error) {
      console.error(error);
    }
  }
}

const interactiveRoles = new Set(["button", "link", "checkbox", "radio", "switch", "tab",
  "menuitem", "menuitemcheckbox", "menuitemradio", "option", "textbox", "searchbox", "combobox",
  "slider", "spinbutton", "listbox", "treeitem", "gridcell"]);

function clickable(element) {
  const tag = element.tagName;
  if (tag === "A" && element.hasAttribute("href")) return true;
  if (["BUTTON", "INPUT", "SELECT", "TEXTAREA", "OPTION", "LABEL", "SUMMARY"].includes(tag)) return true;
  if (interactiveRoles.has((element.getAttribute("role") || "").toLowerCase())) return true;
  const tabIndex = element.getAttribute("tabindex");
  if (tabIndex !== null && tabIndex.trim() !== "-1") return true;
  return element.isContentEditable;
}

document.addEventListener("mousedown", (event) => {
  const target = event.target;
  if (event.button !== 0 || !(target instanceof Element)) return;
  if (!target.hasAttribute("data-reelmark-drag-region") || clickable(target)) return;
  event.preventDefault();
  const cmd = event.detail === 2 ? "plugin:window|internal_toggle_maximize"
                                 : "plugin:window|start_dragging";
  invoke(cmd).catch((error) => console.error(error));
});

Object.defineProperty(window, "__REELMARK_DESKTOP__", {
  value: Object.freeze({
    invoke,
    listen,
    emit: (event, payload) => invoke("plugin:event|emit", { event, payload }),
    __deliver: deliver,
  }),
  enumerable: false,
  writable: false,
  configurable: false,
});
})();
)js";

}  // namespace

std::string bridge_script(std::string_view invocation_key) {
  std::string script(script_head);
  script += nlohmann::json(std::string(invocation_key)).dump();
  script += script_body;
  return script;
}

std::string event_delivery_script(std::string_view event_json) {
  return "window.__REELMARK_DESKTOP__ && window.__REELMARK_DESKTOP__.__deliver(" +
         std::string(event_json) + ");";
}

}  // namespace reelmark::shell::platform
