// Small pieces of the updates inbox: the option groups of its header, the leading picture of a
// row with its unread dot, and the relative times.
import type { KeyboardEvent, ReactNode } from "react";
import { formatDistance } from "date-fns";

import { Icon } from "@/components/icons/Icon";

export function relativeTime(iso: string, now = new Date()): string {
  return formatDistance(new Date(iso), now, { addSuffix: true });
}

export function OptionGroup<T extends string>({
  label,
  options,
  value,
  onChange,
}: {
  label: string;
  options: readonly { value: T; label: string; count?: number }[];
  value: T;
  onChange: (value: T) => void;
}) {
  return (
    <div role="group" aria-label={label} className="flex flex-wrap items-center" style={{ gap: 4 }}>
      {options.map((option) => (
        <button
          key={option.value}
          type="button"
          aria-pressed={option.value === value}
          onClick={() => onChange(option.value)}
          style={{
            fontSize: 12,
            padding: "2px 8px",
            borderRadius: 999,
            background: option.value === value ? "var(--bg-hover)" : "transparent",
            color: option.value === value ? "var(--text-pri)" : "var(--text-sec)",
          }}
        >
          {option.label}
          {option.count ? <span style={{ marginLeft: 4, fontWeight: 600 }}>{option.count}</span> : null}
        </button>
      ))}
    </div>
  );
}

/** Enter or Space opens a row that can be focused. */
export const activateOnKey = (onOpen: () => void) => (event: KeyboardEvent) => {
  if (event.key === "Enter" || event.key === " ") {
    event.preventDefault();
    onOpen();
  }
};

export function RowLeading({ unread, children }: { unread: boolean; children: ReactNode }) {
  return (
    <span className="relative shrink-0" style={{ width: 32, height: 32 }}>
      {children}
      {unread ? (
        <span
          data-testid="unread-dot"
          className="absolute rounded-full"
          style={{ top: 0, right: 0, width: 8, height: 8, background: "var(--accent)" }}
        />
      ) : null}
    </span>
  );
}

export function RowIcon({ name }: { name: string }) {
  return (
    <span className="inline-flex items-center justify-center rounded-full" style={{ width: 32, height: 32, background: "var(--bg-hover)" }}>
      <Icon name={name} />
    </span>
  );
}
