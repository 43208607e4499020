// The strip over an insight answered from the server's last answer rather than a fresh one.
import History from "lucide-react/icons/history";

import { INSIGHT_ERROR_COPY, isInsightCode } from "../model/insights";

export function StaleNotice({ reason }: { reason?: string | null }) {
  const heading = isInsightCode(reason) ? INSIGHT_ERROR_COPY[reason].heading : "PostHog was unreachable";
  return (
    <div
      className="flex items-start gap-2 rounded-md p-2 text-xs"
      style={{ background: "color-mix(in srgb, var(--warning) 18%, transparent)", color: "var(--text-sec)" }}
    >
      <History size={14} aria-hidden style={{ color: "var(--text-warning)" }} />
      <p>
        <span style={{ color: "var(--text-warning)" }}>Showing older numbers.</span> {heading}, so this is the last answer the server held
        rather than a fresh one. It is at most an hour old.
      </p>
    </div>
  );
}
