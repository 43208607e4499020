// A centred status screen: round icon, title, subtitle, an optional status line and one or two
// small buttons.
import type { ReactNode } from "react";

import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";

export type StatusAction = { label: string; onClick: () => void };

export type StatusScreenProps = {
  icon: string;
  title: string;
  subtitle: ReactNode;
  statusLine?: string | null;
  primaryAction: StatusAction;
  secondaryAction?: StatusAction;
};

export function StatusScreen({ icon, title, subtitle, statusLine, primaryAction, secondaryAction }: StatusScreenProps) {
  return (
    <main className="flex min-h-dvh flex-col items-center justify-center gap-3 bg-[var(--bg-page)] p-6 text-center">
      <span className="flex h-12 w-12 items-center justify-center rounded-full bg-[var(--bg-hover)] text-[var(--text-sec)]">
        <Icon name={icon} size="lg" />
      </span>
      <h1 className="text-lg font-semibold text-[var(--text-pri)]">{title}</h1>
      <p className="max-w-sm text-sm text-[var(--text-sec)]">{subtitle}</p>
      <p role="status" aria-live="polite" className="min-h-5 text-xs text-[var(--text-sec)]">
        {statusLine ?? ""}
      </p>
      <div className="flex gap-2">
        {secondaryAction ? (
          <Button size="sm" variant="secondary" onClick={secondaryAction.onClick}>
            {secondaryAction.label}
          </Button>
        ) : null}
        <Button size="sm" variant="primary" onClick={primaryAction.onClick}>
          {primaryAction.label}
        </Button>
      </div>
    </main>
  );
}
