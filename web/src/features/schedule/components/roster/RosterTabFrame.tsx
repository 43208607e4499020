// One roster tab's frame: its heading with the count, the list or its empty line, what follows
// the list, and a footer kept under the scrolling part.
import type { ReactNode } from "react";

export function RosterTabFrame(props: {
  heading: string;
  count: number;
  emptyText: string;
  listLabel?: string;
  listClassName: string;
  children: ReactNode;
  after?: ReactNode;
  footer?: ReactNode;
}) {
  return (
    <div className="flex h-full flex-col">
      <div className="flex-1 overflow-y-auto p-3">
        <h3 className="mb-2 text-xs font-semibold text-muted-foreground">{`${props.heading} · ${props.count}`}</h3>
        {props.count === 0 ? (
          <p className="text-sm text-muted-foreground">{props.emptyText}</p>
        ) : (
          <ul className={props.listClassName} aria-label={props.listLabel}>
            {props.children}
          </ul>
        )}
        {props.after}
      </div>
      {props.footer && <div className="border-t border-border p-3">{props.footer}</div>}
    </div>
  );
}
