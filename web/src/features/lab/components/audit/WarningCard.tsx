// What the audit page shows in place of a component: one that failed to render, or one it does
// not show in isolation.
export function WarningCard({ label, reason, src }: { label?: string; reason: string; src?: string }) {
  return (
    <div
      role="note"
      style={{
        display: "inline-flex",
        flexDirection: "column",
        gap: 4,
        padding: "10px 14px",
        borderRadius: "var(--radius-md)",
        minWidth: 240,
        background: "color-mix(in srgb, var(--warning) 8%, transparent)",
        border: "1px solid color-mix(in srgb, var(--warning) 30%, transparent)",
      }}
    >
      <span style={{ fontSize: 12, fontWeight: 600, color: "var(--text-warning)" }}>{label ?? "Unknown component"}</span>
      <span style={{ fontSize: 11, color: "var(--text-sec)" }}>{reason}</span>
      {src ? <span style={{ fontSize: 11, fontFamily: "ui-monospace, monospace", color: "var(--text-link)" }}>{src}</span> : null}
    </div>
  );
}
