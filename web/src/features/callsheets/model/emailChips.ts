// The address chips of the call-sheet e-mail: what a typed or pasted text adds to them.

/** No white space, one at sign, and a dot after it with text on both sides. */
export function isValidEmail(text: string): boolean {
  const at = text.indexOf("@");
  if (/\s/.test(text) || at <= 0 || text.includes("@", at + 1)) return false;
  return /^.+\..+$/.test(text.slice(at + 1));
}

export type TypedAddress = { kind: "ignored" } | { kind: "invalid"; text: string } | { kind: "added"; chips: string[] };

/** A typed address: blank is ignored, an invalid one is reported, a valid one is added once. */
export function addTypedAddress(chips: readonly string[], typed: string): TypedAddress {
  const text = typed.trim().toLowerCase();
  if (!text) return { kind: "ignored" };
  if (!isValidEmail(text)) return { kind: "invalid", text };
  return { kind: "added", chips: chips.includes(text) ? [...chips] : [...chips, text] };
}

/** A pasted text split at commas, semicolons, line breaks and tabs; invalid pieces are dropped. */
export function addPastedAddresses(chips: readonly string[], pasted: string): string[] {
  const next = [...chips];
  for (const piece of pasted.split(/[,;\r\n\t]+/)) {
    const text = piece.trim().toLowerCase();
    if (isValidEmail(text) && !next.includes(text)) next.push(text);
  }
  return next;
}
