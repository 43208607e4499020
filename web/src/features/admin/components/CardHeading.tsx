// A console card's heading: a small icon and an upper-case section label.
import type { ReactNode } from "react";

export function CardHeading({ icon, children }: { icon?: ReactNode; children: ReactNode }) {
  return (
    <div className="flex items-center gap-2" style={{ color: "var(--text-sec)" }}>
      {icon}
      <span className="text-overline font-medium uppercase">{children}</span>
    </div>
  );
}
