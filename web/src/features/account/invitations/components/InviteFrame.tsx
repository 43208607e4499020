// The invitation page's frame: one centred column on the page background.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";

export function InviteFrame({ children }: { children: ReactNode }) {
  return (
    <main className="flex min-h-dvh items-center justify-center bg-[var(--bg-page)] p-6 text-[var(--text-pri)]">
      <div className="flex w-full max-w-sm flex-col items-center gap-4 rounded-[var(--radius-lg)] border border-[var(--border-elevated)] bg-[var(--bg-elevated)] p-6 text-center shadow-[var(--shadow-elevated)]">
        {children}
      </div>
    </main>
  );
}

export function InviteIcon({ name }: { name: string }) {
  return (
    <span className="flex h-12 w-12 items-center justify-center rounded-full bg-[var(--bg-hover)] text-[var(--text-sec)]">
      <Icon name={name} size="lg" />
    </span>
  );
}
