// A page's part in the shortcut table: while its pane is active, key presses of the global scope
// and of the page's scopes become actions, handed to the page and announced to the window.
import { useEffect, useRef } from "react";

import { eventCodeKey, eventKey } from "@/lib/util/eventKey";
import { usePaneActive } from "../activePane";
import { isEditableTarget } from "@/lib/shortcuts/isEditableTarget";
import { announceShortcutAction } from "@/lib/shortcuts/shortcutAction";
import type { ShortcutEntry, ShortcutScope } from "@/lib/shortcuts/shortcutEntry";
import { useShortcutTable } from "./shortcutTable";

const ALT_CODES: Readonly<Record<string, string>> = { ",": "comma", "\\": "backslash", Escape: "escape" };

function tableKeyMatches(event: KeyboardEvent, entry: ShortcutEntry): boolean {
  if (!entry.alt) return eventKey(event) === entry.key.toLowerCase();
  const code = eventCodeKey(event);
  const key = entry.key.toLowerCase();
  return code === `key${key}` || code === `digit${key}` || (ALT_CODES[entry.key] !== undefined && code === ALT_CODES[entry.key]);
}

/** The first table entry a key press stands for on a page of these scopes (Ctrl and Meta are not looked at). */
export function tableEntryFor(
  event: KeyboardEvent,
  scopes: readonly ShortcutScope[],
  table: readonly ShortcutEntry[],
): ShortcutEntry | undefined {
  return table.find(
    (entry) =>
      !entry.displayOnly &&
      entry.handledBy !== "component" &&
      (entry.scope === "global" || scopes.includes(entry.scope)) &&
      tableKeyMatches(event, entry) &&
      event.altKey === Boolean(entry.alt) &&
      event.shiftKey === Boolean(entry.shift),
  );
}

function isQuestionMark(event: KeyboardEvent): boolean {
  return event.key === "?" && !event.metaKey && !event.ctrlKey && !event.altKey;
}

function isCommandSlash(event: KeyboardEvent): boolean {
  return event.key === "/" && (event.metaKey || event.ctrlKey) && !event.altKey && !event.shiftKey;
}

export function useShortcuts(scopes: ShortcutScope | readonly ShortcutScope[], onAction: (action: string) => void): void {
  const paneActive = usePaneActive();
  const table = useShortcutTable();
  const active = useRef(paneActive);
  useEffect(() => {
    active.current = paneActive;
  }, [paneActive]);
  const scopeList = typeof scopes === "string" ? [scopes] : scopes;
  const scopeKey = scopeList.join(" ");

  useEffect(() => {
    const pageScopes = scopeKey.split(" ") as ShortcutScope[];
    const run = (event: KeyboardEvent, action: string) => {
      event.preventDefault();
      onAction(action);
      announceShortcutAction(action);
    };
    const onTable = (event: KeyboardEvent) => {
      if (!active.current || isEditableTarget(event.target)) return;
      const entry = tableEntryFor(event, pageScopes, table);
      if (!entry) return;
      event.stopPropagation();
      run(event, entry.action);
    };
    const onQuestionMark = (event: KeyboardEvent) => {
      if (active.current && !isEditableTarget(event.target) && isQuestionMark(event)) run(event, "show-shortcuts");
    };
    // Works from inside text fields too, where "?" types itself.
    const onSlash = (event: KeyboardEvent) => {
      if (active.current && isCommandSlash(event)) run(event, "show-shortcuts");
    };
    window.addEventListener("keydown", onTable);
    window.addEventListener("keydown", onQuestionMark);
    window.addEventListener("keydown", onSlash);
    return () => {
      window.removeEventListener("keydown", onTable);
      window.removeEventListener("keydown", onQuestionMark);
      window.removeEventListener("keydown", onSlash);
    };
  }, [scopeKey, onAction, table]);
}
