// One row of the Authentication list: a label with its value and a button, or, while editing,
// the row's form.
import type { ReactNode } from "react";

import { Button } from "@/components/primitives/Button";

interface AuthRowProps {
  label: string;
  value: ReactNode;
  actionLabel: string;
  editing: boolean;
  onEdit: () => void;
  destructive?: boolean;
  children?: ReactNode;
}

export function AuthRow({ label, value, actionLabel, editing, onEdit, destructive, children }: AuthRowProps) {
  return (
    <li className="flex flex-col border-t border-[var(--border-sub)] first:border-t-0" style={{ gap: 8, padding: "12px 16px" }}>
      <div className="flex items-center" style={{ gap: 12 }}>
        <div className="flex flex-col" style={{ flex: 1, minWidth: 0 }}>
          <span style={{ fontSize: 13, fontWeight: 500, color: "var(--text-pri)" }}>{label}</span>
          {value ? (
            <span style={{ fontSize: 13, color: "var(--text-sec)", overflow: "hidden", textOverflow: "ellipsis" }}>{value}</span>
          ) : null}
        </div>
        {editing ? null : (
          <Button variant={destructive ? "destructive" : "secondary"} size="sm" onClick={onEdit}>
            {actionLabel}
          </Button>
        )}
      </div>
      {editing ? (
        <div className="flex flex-col" style={{ gap: 8 }}>
          {children}
        </div>
      ) : null}
    </li>
  );
}
