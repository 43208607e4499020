// The small labelled fields of the roster panel: a time or a text that is sent when the field is
// left and differs from what is stored, and the same value read-only.
import { useEffect, useState } from "react";

import { cn } from "@/lib/util/cn";

const OVERLINE = "text-[10px] font-semibold uppercase tracking-wider text-muted-foreground";

export function RosterField(props: {
  label: string;
  ariaLabel: string;
  type: "time" | "text";
  stored: string;
  placeholder?: string;
  onCommit(value: string): void;
}) {
  const [text, setText] = useState(props.stored);
  useEffect(() => setText(props.stored), [props.stored]);
  return (
    <label className="flex min-w-0 flex-1 flex-col gap-0.5">
      <span className={OVERLINE}>{props.label}</span>
      <input
        type={props.type}
        aria-label={props.ariaLabel}
        placeholder={props.placeholder}
        value={text}
        onChange={(event) => setText(event.target.value)}
        onBlur={() => {
          if (text !== props.stored) props.onCommit(text);
        }}
        className={cn(
          "h-7 w-full rounded border border-border bg-transparent px-1.5 text-xs tabular-nums",
          text === "" && "text-muted-foreground opacity-70",
        )}
      />
    </label>
  );
}

export function RosterValue({ label, value }: { label: string; value: string | null | undefined }) {
  return (
    <div className="flex min-w-0 flex-1 flex-col gap-0.5">
      <span className={OVERLINE}>{label}</span>
      <span className="truncate text-xs">{value || "—"}</span>
    </div>
  );
}
