// Small parts the collaborator and share panels are built from: a section header, a count pill
// and a square icon button.
import type { ReactNode } from "react";

export function PanelSectionHeader({ children, trailing }: { children: ReactNode; trailing?: ReactNode }) {
  return (
    <div className="flex items-center justify-between" style={{ height: 20 }}>
      <span style={{ fontSize: 11, fontWeight: 600, textTransform: "uppercase", letterSpacing: "0.04em", color: "var(--text-ter)" }}>
        {children}
      </span>
      {trailing}
    </div>
  );
}

export function CountPill({ count }: { count: number }) {
  return (
    <span
      className="inline-flex items-center"
      style={{ height: 16, gap: 4, padding: "0 6px", borderRadius: 999, background: "var(--border-sub)" }}
    >
      <span aria-hidden style={{ width: 6, height: 6, borderRadius: 999, background: "var(--text-ter)" }} />
      <span style={{ fontSize: 11, fontWeight: 700, color: "var(--text-pri)" }}>{count}</span>
    </span>
  );
}

export function PanelIconButton({
  label,
  onClick,
  disabled,
  destructive,
  children,
}: {
  label: string;
  onClick: () => void;
  disabled?: boolean;
  destructive?: boolean;
  children: ReactNode;
}) {
  return (
    <button
      type="button"
      aria-label={label}
      title={label}
      onClick={onClick}
      disabled={disabled}
      className={destructive ? "hover:bg-[color-mix(in_srgb,var(--danger)_12%,transparent)]" : "hover:bg-[var(--bg-hover)]"}
      style={{
        width: 32,
        height: 32,
        display: "inline-flex",
        alignItems: "center",
        justifyContent: "center",
        borderRadius: "var(--radius-sm)",
        color: destructive ? "var(--danger)" : "var(--text-sec)",
        opacity: disabled ? 0.5 : 1,
        pointerEvents: disabled ? "none" : undefined,
      }}
    >
      {children}
    </button>
  );
}
