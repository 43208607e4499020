// How a collaborator write answered. The policies skip a row the writer may not change without an
// error, so a write that changed no row is a refusal, not a success.
export interface WriteAnswer {
  error: { message: string } | null;
  data: unknown[] | null;
}

const NOT_CHANGED = { message: "" };

/** The refusal of a write sent with `.select(...)`, or null when it changed a row. */
export function refusalOf({ error, data }: WriteAnswer): { message: string } | null {
  return error ?? ((data ?? []).length === 0 ? NOT_CHANGED : null);
}

/** The refusal's own message, or the caller's text when it has none. */
export function refusalText(error: unknown, fallback: string): string {
  const message = error && typeof (error as { message?: unknown }).message === "string" ? (error as { message: string }).message : "";
  return message || fallback;
}

/** Throws the refusal of a write as an error with a specific message. */
export function assertChanged(answer: WriteAnswer, fallback: string): void {
  const refusal = refusalOf(answer);
  if (refusal) throw new Error(refusalText(refusal, fallback));
}
