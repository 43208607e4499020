// The small dot that says how far a catalogue entry's specs can be trusted.
import { CONFIDENCE_DOT, type ConfidenceLevel } from "../../model/catalog/catalogEntry";

export function ConfidenceDot({ level }: { level: ConfidenceLevel }) {
  return <span aria-hidden className="inline-block h-2 w-2 shrink-0 rounded-full" style={{ background: CONFIDENCE_DOT[level] }} />;
}
