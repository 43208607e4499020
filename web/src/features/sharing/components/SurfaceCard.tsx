// One surface of the project as a card of the share dashboard: its icon, name and what it holds,
// with the card's action below.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";

export function SurfaceCard({
  icon,
  label,
  description,
  children,
}: {
  icon: string;
  label: string;
  description: string;
  children?: ReactNode;
}) {
  return (
    <div
      role="group"
      aria-label={label}
      className="flex flex-col"
      style={{ border: "1px solid var(--border)", borderRadius: 10, padding: 14, gap: 8 }}
    >
      <div className="flex items-center" style={{ gap: 8, fontWeight: 600, fontSize: 13 }}>
        <Icon name={icon} size="sm" />
        {label}
      </div>
      <p style={{ margin: 0, fontSize: 12, color: "var(--text-ter)" }}>{description}</p>
      {children ? <div>{children}</div> : null}
    </div>
  );
}
