// The one message a bulk action on several shots ends with: how many it changed and which failed.

export interface BulkOutcome {
  label: string;
  ok: boolean;
}

export function bulkSummary(verb: string, outcomes: readonly BulkOutcome[]): { ok: boolean; message: string } {
  const failed = outcomes.filter((outcome) => !outcome.ok);
  const done = outcomes.length - failed.length;
  const noun = (count: number) => (count === 1 ? "shot" : "shots");
  if (failed.length === 0) return { ok: true, message: `${verb} ${done} ${noun(done)}` };
  const names = failed.map((outcome) => outcome.label).join(", ");
  return { ok: false, message: `${verb} ${done} of ${outcomes.length} ${noun(outcomes.length)}; failed: ${names}` };
}
