// A note's colour becomes part of a class name, so only a plain lower-case word may reach it.
const NOTE_COLOR = /^[a-z]+$/;

export function noteColor(value: unknown): string {
  return typeof value === "string" && NOTE_COLOR.test(value) ? value : "yellow";
}
