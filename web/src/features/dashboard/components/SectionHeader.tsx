// A dashboard section's header: the chip that folds the section, its count and its create action.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";

export interface SectionHeaderProps {
  label: string;
  count: number;
  collapsed: boolean;
  onToggle(): void;
  action?: ReactNode;
}

export function SectionHeader({ label, count, collapsed, onToggle, action }: SectionHeaderProps) {
  return (
    <div style={{ display: "flex", alignItems: "center", gap: 8, marginBottom: 12 }}>
      <h2 style={{ margin: 0, fontSize: "inherit" }}>
        <button
          type="button"
          aria-expanded={!collapsed}
          onClick={onToggle}
          style={{
            display: "inline-flex",
            alignItems: "center",
            gap: 6,
            padding: "4px 10px",
            borderRadius: 999,
            border: "1px solid var(--border)",
            background: "var(--bg-elevated)",
            color: "var(--text-pri)",
            fontWeight: 600,
            fontSize: 14,
            cursor: "pointer",
          }}
        >
          {label}
          <Icon name={collapsed ? "chevron-down" : "chevron-up"} size="sm" />
        </button>
      </h2>
      <span
        aria-label={`${count} ${label.toLowerCase()}`}
        style={{ fontSize: 12, color: "var(--text-sec)", padding: "2px 8px", borderRadius: 999, background: "var(--bg-hover)" }}
      >
        {count}
      </span>
      <div style={{ marginLeft: "auto" }}>{action}</div>
    </div>
  );
}
