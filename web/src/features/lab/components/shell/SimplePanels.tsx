// The shell demo's call sheets and script pages.
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { CALLSHEET_VIEWS } from "../../model/shellDemo";
import { MICRO, ROLE } from "./panelLook";
import { usePanelRegistration } from "./usePanelRegistration";
import { ViewModeMenu } from "./ViewModeMenu";

const SHEETS = [
  ["Mon 12 Aug", "Pier 9 Warehouse", "Sent"],
  ["Tue 13 Aug", "Helix Rooftop", "Draft"],
  ["Wed 14 Aug", "Blue Owl Diner", "Draft"],
] as const;

function addButton(label: string) {
  return (
    <Button variant="primary" size="md" leadingIcon={<Icon name="plus" size="sm" />}>
      {label}
    </Button>
  );
}

export function CallsheetsPanel() {
  usePanelRegistration({
    controls: <ViewModeMenu label="Callsheets view mode" items={CALLSHEET_VIEWS} initial="cards" />,
    primaryAction: addButton("Add callsheet"),
  });
  return (
    <div style={{ maxWidth: 520 }}>
      {SHEETS.map(([date, location, status]) => (
        <div
          key={date}
          data-sent={status === "Sent" || undefined}
          style={{ display: "flex", alignItems: "center", gap: 12, padding: "10px 0", borderBottom: `1px solid ${ROLE.seam}` }}
        >
          <span style={{ fontWeight: 600 }}>{date}</span>
          <span className="truncate" style={{ flex: 1, fontSize: "var(--text-caption)", color: ROLE.muted }}>
            {location}
          </span>
          <span style={{ ...MICRO, color: status === "Sent" ? ROLE.accent : ROLE.muted }}>{status}</span>
        </div>
      ))}
    </div>
  );
}

const BEATS = [
  ["Open: apartment", "0:00"],
  ["Inciting: phone call", "2:15"],
  ["Rising: the drive", "5:40"],
  ["Midpoint: the reveal", "8:05"],
  ["Turn: decision", "11:20"],
  ["Climax: rooftop", "14:30"],
  ["Resolve: dawn", "17:10"],
] as const;

const NOTES = [
  ["Continuity on prop", "1:12"],
  ["Lens choice flag", "3:48"],
  ["Re-record room tone", "6:20"],
  ["Check eyeline match", "9:55"],
  ["Tighten the cut here", "13:02"],
] as const;

function TimedList({ heading, rows }: { heading: string; rows: ReadonlyArray<readonly [string, string]> }) {
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 6 }}>
      <div style={MICRO}>{heading}</div>
      {rows.map(([label, time]) => (
        <div key={label} style={{ display: "flex", justifyContent: "space-between", fontSize: 13 }}>
          <span>{label}</span>
          <span style={{ color: ROLE.muted, fontVariantNumeric: "tabular-nums" }}>{time}</span>
        </div>
      ))}
    </div>
  );
}

export function ScriptPanel() {
  usePanelRegistration({
    primaryAction: addButton("Add scene"),
    drawers: {
      left: { id: "beats", content: <TimedList heading="Beat outline" rows={BEATS} />, toggleLabel: "Beats" },
      right: { id: "notes", content: <TimedList heading="Annotations" rows={NOTES} />, toggleLabel: "Notes" },
    },
  });
  return (
    <div
      style={{
        maxWidth: 600,
        margin: "0 auto",
        fontFamily: "ui-monospace, SFMono-Regular, Menlo, monospace",
        background: ROLE.card,
        border: `1px solid ${ROLE.line}`,
        borderRadius: "var(--radius-md)",
        padding: "var(--space-6)",
        display: "flex",
        flexDirection: "column",
        gap: "var(--space-5)",
      }}
    >
      <div style={{ fontWeight: 700, letterSpacing: "0.04em" }}>INT. APARTMENT - NIGHT</div>
      <div>Rain streaks the window. REYES stands over a cold cup of coffee, watching the street below.</div>
      <div style={{ maxWidth: 320, margin: "0 auto", textAlign: "center" }}>
        <div>REYES</div>
        <div>We move at first light. Not before.</div>
      </div>
      <div style={{ fontWeight: 700, letterSpacing: "0.04em" }}>EXT. PIER 9 - DAWN</div>
      <div>Grey light over still water. A lone gull. The team loads the last case into the van.</div>
    </div>
  );
}
