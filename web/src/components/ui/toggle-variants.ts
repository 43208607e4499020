// Class names of the classic toggle look, shared by the toggle and the toggle group's items.
import { cn } from "@/lib/util/cn";

const BASE =
  "rk-token-toggle inline-flex items-center justify-center rounded-md text-body font-medium transition-colors " +
  "hover:bg-muted hover:text-muted-foreground focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring " +
  "focus-visible:ring-offset-2 disabled:pointer-events-none disabled:opacity-50 " +
  "data-[state=on]:bg-accent data-[state=on]:text-accent-foreground";

const VARIANTS = {
  default: "bg-transparent",
  outline: "border border-input bg-transparent hover:bg-accent hover:text-accent-foreground",
} as const;

const SIZES = {
  default: "h-10 px-3",
  sm: "h-9 px-2.5",
  lg: "h-11 px-5",
} as const;

export type ToggleVariant = keyof typeof VARIANTS;
export type ToggleSize = keyof typeof SIZES;

export function toggleVariants({
  variant = "default",
  size = "default",
  className,
}: { variant?: ToggleVariant; size?: ToggleSize; className?: string } = {}): string {
  return cn(BASE, VARIANTS[variant], SIZES[size], className);
}
