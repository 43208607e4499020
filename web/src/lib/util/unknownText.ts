// Reading text out of values whose type the page does not know (rows, payloads, stored settings).

/** The value when it is a string, else "". */
export const textOf = (value: unknown): string => (typeof value === "string" ? value : "");

/** The value when it is a string, else null. */
export const textOrNull = (value: unknown): string | null => (typeof value === "string" ? value : null);

/** The text trimmed, or null when nothing is left. */
export const trimmedOrNull = (value: string | null | undefined): string | null => (value ?? "").trim() || null;
