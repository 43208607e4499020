// How a connected application's recorded change reads: its name in plain words and what became
// of it. The recording is written before the change is tried and completed after it.
export interface ToolCall {
  id: string;
  tool_name: string;
  outcome: string | null;
  status: string;
  client_id: string | null;
  client_name: string | null;
  project_id: string | null;
  document_id: string | null;
  target_table: string | null;
  target_label: string | null;
  changed_fields: string[] | null;
  created_at: string;
}

export type ToolCallTone = "success" | "refused" | "failed" | "unknown";

export interface ToolCallReading {
  headline: string;
  tone: ToolCallTone;
  detail: string | null;
}

const REFUSALS: Readonly<Record<string, string>> = {
  refused_rls: "Refused, no permission",
  not_found: "Refused, nothing to change",
  invalid_arguments: "Refused, invalid request",
  rate_limited: "Refused, too many requests",
};

export function describeToolCall(call: Pick<ToolCall, "status" | "outcome" | "document_id">): ToolCallReading {
  if (call.status === "intent") {
    return {
      headline: "Attempted, outcome unknown",
      tone: "unknown",
      detail: "This change was recorded before it was attempted and the result never came back. It may or may not have been applied.",
    };
  }
  // A document change lands before its answer is sent, so an error after it means lost delivery.
  if (call.status === "committed" && call.outcome === "error" && call.document_id) {
    return {
      headline: "Applied, result not delivered",
      tone: "unknown",
      detail: "The change was applied. The connected app never received a confirmation, so it may have tried again.",
    };
  }
  if (call.outcome === "ok") return { headline: "Applied", tone: "success", detail: null };
  const refusal = call.outcome && Object.hasOwn(REFUSALS, call.outcome) ? REFUSALS[call.outcome] : undefined;
  if (refusal) return { headline: refusal, tone: "refused", detail: null };
  if (call.outcome === "error") return { headline: "Failed", tone: "failed", detail: null };
  return { headline: "Outcome not recognised", tone: "unknown", detail: null };
}

const PRODUCT_PREFIX = "reelmark.";

/** "reelmark.shots.update_shot" reads "Shots update shot". */
export function formatToolName(name: string): string {
  const rest = name.startsWith(PRODUCT_PREFIX) ? name.slice(PRODUCT_PREFIX.length) : name;
  const words = rest.split(/[._]/).filter(Boolean);
  if (words.length === 0) return name;
  const [first = "", ...others] = words;
  return [first.charAt(0).toUpperCase() + first.slice(1), ...others].join(" ");
}

/** The amber notice over the list, or null when every change has a known outcome. */
export function unknownOutcomeNotice(calls: readonly Pick<ToolCall, "status">[]): string | null {
  const count = calls.filter((call) => call.status === "intent").length;
  if (count === 0) return null;
  return count === 1
    ? "1 change was attempted and its outcome is unknown"
    : `${count} changes were attempted and their outcomes are unknown`;
}
