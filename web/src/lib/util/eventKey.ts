// Keyboard helpers that read a key the same way in every handler.

type KeyLike = { key?: string | null };
type CodeLike = { code?: string | null };

/** The event's key in lower case, or "" when the event carries no key text. */
export function eventKey(event: KeyLike): string {
  return typeof event.key === "string" ? event.key.toLowerCase() : "";
}

/** The event's physical key code in lower case ("keyk", "digit1"), or "" when absent. */
export function eventCodeKey(event: CodeLike): string {
  return typeof event.code === "string" ? event.code.toLowerCase() : "";
}
