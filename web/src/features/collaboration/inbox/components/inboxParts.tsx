// Small pieces of the updates inbox: the option groups of its header and the relative times.
import { formatDistance } from "date-fns";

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
