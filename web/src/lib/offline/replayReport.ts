// What one replay of the offline queue tells the user. The page shows one toast at a time, so a
// replay with mixed results says everything in one: the problems first, then what was saved.

export interface ReplayCounts {
  synced: number;
  failed: number;
  setAside: number;
  conflicts: number;
  // Writes sent by a tab that closed before it heard back, which cannot be safely sent again.
  unconfirmed: number;
}

export interface ReplayReport {
  kind: "success" | "error";
  title: string;
  description?: string;
}

export const NO_REPLAY_COUNTS: Readonly<ReplayCounts> = { synced: 0, failed: 0, setAside: 0, conflicts: 0, unconfirmed: 0 };

const changes = (n: number) => `${n} change${n > 1 ? "s" : ""}`;
const was = (n: number) => (n === 1 ? "was" : "were");

export function replayReport(counts: ReplayCounts): ReplayReport | null {
  const { synced, failed, setAside, conflicts, unconfirmed } = counts;
  const problems = [
    failed > 0 ? `${changes(failed)} failed to sync, will retry` : null,
    setAside > 0 ? `${changes(setAside)} could not be synced and ${was(setAside)} set aside` : null,
    conflicts > 0 ? `${changes(conflicts)} ${was(conflicts)} set aside because the record was edited elsewhere meanwhile` : null,
    unconfirmed > 0
      ? `${changes(unconfirmed)} may already have been saved and ${was(unconfirmed)} set aside so as not to save twice`
      : null,
  ].filter((line): line is string => line !== null);
  const saved = synced > 0 ? `Synced ${synced} offline change${synced > 1 ? "s" : ""}` : null;
  const [first, ...rest] = problems;
  if (first === undefined) return saved === null ? null : { kind: "success", title: saved };
  const details = saved === null ? rest : [...rest, saved];
  return details.length === 0 ? { kind: "error", title: first } : { kind: "error", title: first, description: `${details.join(". ")}.` };
}
