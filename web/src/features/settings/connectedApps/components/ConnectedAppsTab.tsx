// The Connected apps tab: an audit list of every change an outside application connected to the
// account made or tried to make, with what became of it.
import { format } from "date-fns";
import type { CSSProperties } from "react";

import { SectionHeading } from "@/features/workspaces/components/SettingsCard";
import { ListRowSkeleton } from "@/components/primitives/skeletons/ListRowSkeleton";
import { TOOL_CALL_LIMIT, useToolCalls } from "../data/useToolCalls";
import { describeToolCall, formatToolName, unknownOutcomeNotice, type ToolCall, type ToolCallTone } from "../model/toolCalls";

const TONE_COLOURS: Readonly<Record<ToolCallTone, string>> = {
  success: "var(--text-pri)",
  refused: "var(--text-sec)",
  failed: "var(--danger)",
  unknown: "var(--color-amber-11)",
};

const HEAD_CELL: CSSProperties = {
  textAlign: "left",
  padding: "6px 8px",
  fontSize: 11,
  fontWeight: 600,
  color: "var(--text-ter)",
  textTransform: "uppercase",
};
const CELL: CSSProperties = { padding: "8px", borderTop: "1px solid var(--border-sub)", verticalAlign: "top" };
const BOX: CSSProperties = { padding: 16, borderRadius: "var(--radius-lg)", border: "1px solid var(--border-sub)", fontSize: 13 };

function CallRow({ call }: { call: ToolCall }) {
  const reading = describeToolCall(call);
  return (
    <tr>
      <td style={CELL}>
        <span style={{ color: "var(--text-pri)" }}>{formatToolName(call.tool_name)}</span>
        {call.target_label ? <span style={{ color: "var(--text-sec)" }}>{` · ${call.target_label}`}</span> : null}
        {reading.detail ? <p style={{ marginTop: 2, fontSize: 12, color: "var(--text-sec)" }}>{reading.detail}</p> : null}
      </td>
      <td style={{ ...CELL, color: TONE_COLOURS[reading.tone], whiteSpace: "nowrap" }}>{reading.headline}</td>
      <td style={{ ...CELL, color: "var(--text-sec)", whiteSpace: "nowrap" }}>{format(new Date(call.created_at), "d MMM yyyy, HH:mm")}</td>
    </tr>
  );
}

function CallList({ calls }: { calls: readonly ToolCall[] }) {
  return (
    <div style={{ overflowX: "auto" }}>
      <table style={{ width: "100%", minWidth: 560, borderCollapse: "collapse", fontSize: 13 }}>
        <thead>
          <tr>
            <th style={HEAD_CELL}>Change</th>
            <th style={HEAD_CELL}>Result</th>
            <th style={HEAD_CELL}>When</th>
          </tr>
        </thead>
        <tbody>
          {calls.map((call) => (
            <CallRow key={call.id} call={call} />
          ))}
        </tbody>
      </table>
      {calls.length === TOOL_CALL_LIMIT ? (
        <p style={{ padding: "8px", fontSize: 12, color: "var(--text-sec)" }}>{`Showing the ${TOOL_CALL_LIMIT} most recent changes.`}</p>
      ) : null}
    </div>
  );
}

function Body() {
  const { calls, isLoading, error } = useToolCalls();
  if (isLoading) return <ListRowSkeleton rows={3} columns={1} header={false} sticky={false} />;
  if (error) return <p style={{ ...BOX, color: "var(--text-sec)" }}>That list could not be loaded. Try again shortly.</p>;
  if (calls.length === 0) {
    return (
      <div style={BOX}>
        <p style={{ fontWeight: 600, color: "var(--text-pri)" }}>No connected app has changed anything</p>
        <p style={{ marginTop: 4, color: "var(--text-sec)" }}>When you connect an app and it makes a change, it will be listed here.</p>
      </div>
    );
  }
  const notice = unknownOutcomeNotice(calls);
  return (
    <>
      {notice ? (
        <div
          role="note"
          style={{
            ...BOX,
            border: "1px solid var(--color-amber-7)",
            background: "color-mix(in srgb, var(--color-amber-9) 10%, transparent)",
          }}
        >
          <p style={{ fontWeight: 600, color: "var(--color-amber-11)" }}>{notice}</p>
          <p style={{ marginTop: 4, color: "var(--text-sec)" }}>
            These were recorded before they were attempted and no result came back. They may or may not have been applied. Open the board or
            page to check.
          </p>
        </div>
      ) : null}
      <CallList calls={calls} />
    </>
  );
}

export function ConnectedAppsTab() {
  return (
    <div className="flex flex-col" style={{ gap: 16 }}>
      <SectionHeading
        title="Connected apps"
        line="Every change a connected app made on your account, including the ones Reelmark refused. Reads are not recorded. Only you can see this list."
      />
      <Body />
    </div>
  );
}
