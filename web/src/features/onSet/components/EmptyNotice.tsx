// A centred empty or failure message of the camera-report pages, with an optional action.
import type { ReactNode } from "react";

export function EmptyNotice({ title, helper, children }: { title: string; helper: string; children?: ReactNode }) {
  return (
    <div className="flex flex-col items-center gap-2 px-6 py-16 text-center">
      <h3 className="text-[15px] font-semibold">{title}</h3>
      <p className="max-w-[420px] text-[13px] text-[var(--text-sec)]">{helper}</p>
      {children}
    </div>
  );
}
