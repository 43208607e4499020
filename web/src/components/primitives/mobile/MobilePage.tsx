// The body of a page on the phone layout: a column with side gutters.
import type { CSSProperties, ReactNode } from "react";

export function MobilePage({ children, gutter = 16, style }: { children?: ReactNode; gutter?: number; style?: CSSProperties }) {
  return (
    <div className="flex min-w-0 flex-col" style={{ gap: 12, padding: `8px ${gutter}px 24px`, ...style }}>
      {children}
    </div>
  );
}
