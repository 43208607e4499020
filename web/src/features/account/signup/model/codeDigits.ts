// Rules of the six-box code input, kept apart from the boxes so they read as a table.
export const CODE_LENGTH = 6;

export function emptyCode(): string[] {
  return Array.from({ length: CODE_LENGTH }, () => "");
}

export function isCodeComplete(digits: readonly string[]): boolean {
  return digits.length === CODE_LENGTH && digits.every((digit) => /^[0-9]$/.test(digit));
}

// Typing keeps only the last digit typed into a box: the field's text is what it held (`held`)
// with the typed text put in before or after it, wherever the caret was.
export function typedDigit(text: string, held = ""): string {
  const typed = held !== "" && text.length > held.length && text.includes(held) ? text.replace(held, "") : text;
  const digits = typed.replace(/[^0-9]/g, "");
  return digits.slice(-1);
}

// A paste fills the boxes from the first with its digits; the focus goes to the box after them.
export function pastedCode(text: string): { digits: string[]; focus: number } {
  const found = text
    .replace(/[^0-9]/g, "")
    .slice(0, CODE_LENGTH)
    .split("");
  const digits = emptyCode().map((_, index) => found[index] ?? "");
  return { digits, focus: Math.min(found.length, CODE_LENGTH - 1) };
}
