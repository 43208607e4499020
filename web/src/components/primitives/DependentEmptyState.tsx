// An empty state that sends the user to the page where the missing records are made, for
// example from a call sheet without crew to the project's people page.
import { useNavigate } from "react-router-dom";

import { cn } from "@/lib/util/cn";
import { Button } from "./Button/Button";
import { Icon } from "../icons/Icon";

export interface DependentEmptyStateProps {
  title: string;
  helper: string;
  actionLabel: string;
  /** An in-app path. */
  to: string;
  icon?: string;
  onNavigate?: () => void;
  actionHidden?: boolean;
  className?: string;
}

export function DependentEmptyState({
  title,
  helper,
  actionLabel,
  to,
  icon,
  onNavigate,
  actionHidden = false,
  className,
}: DependentEmptyStateProps) {
  const navigate = useNavigate();
  return (
    <div className={cn("flex flex-col items-center gap-1 px-6 py-4 text-center", className)}>
      {icon && (
        <div className="mb-2 flex h-10 w-10 items-center justify-center rounded-xl bg-muted text-muted-foreground">
          <Icon name={icon} size="lg" />
        </div>
      )}
      <p className="text-label font-medium text-foreground">{title}</p>
      <p className="text-micro leading-relaxed text-muted-foreground">{helper}</p>
      {!actionHidden && (
        <Button
          variant="primary"
          size="sm"
          className="mt-3"
          onClick={() => {
            onNavigate?.();
            navigate(to);
          }}
        >
          {actionLabel}
        </Button>
      )}
    </div>
  );
}
