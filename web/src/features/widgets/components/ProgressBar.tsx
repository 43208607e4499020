// A thin horizontal bar filled to a percentage, in one of the status tones.
import { cn } from "@/lib/util/cn";

export type BarColour = "primary" | "success" | "warning" | "destructive" | "destructive-70" | "destructive-60";

const FILL: Readonly<Record<BarColour, string>> = {
  primary: "bg-primary",
  success: "bg-emerald-500",
  warning: "bg-amber-500",
  destructive: "bg-destructive",
  "destructive-70": "bg-destructive/70",
  "destructive-60": "bg-destructive/60",
};

export function ProgressBar({
  percent,
  colour = "primary",
  height = 6,
  className,
  label,
}: {
  percent: number;
  colour?: BarColour;
  height?: number;
  className?: string;
  label?: string;
}) {
  const width = Math.max(0, Math.min(100, percent));
  return (
    <div
      role="progressbar"
      aria-label={label}
      aria-valuemin={0}
      aria-valuemax={100}
      aria-valuenow={Math.round(width)}
      className={cn("w-full overflow-hidden rounded-full bg-muted", className)}
      style={{ height }}
    >
      <div className={cn("h-full rounded-full transition-[width] duration-500", FILL[colour])} style={{ width: `${width}%` }} />
    </div>
  );
}
