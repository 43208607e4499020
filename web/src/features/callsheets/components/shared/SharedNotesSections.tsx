// The sheet's bulletin, department notes and radio channels.
import { Icon } from "@/components/icons/Icon";

import { walkieChannelLabel, type SharedView } from "../../model/sharedView";
import { ViewSection } from "./ViewSection";

export function SharedAnnouncements({ text }: { text: string }) {
  return (
    <section className="rounded-xl border border-red-500/30 bg-red-500/10 p-4 text-red-800 dark:text-red-200">
      <h2 className="mb-2 flex items-center gap-2 text-xs font-semibold uppercase tracking-wider">
        <Icon name="triangle-alert" size="sm" />
        Announcements
      </h2>
      <p className="whitespace-pre-line text-sm">{text}</p>
    </section>
  );
}

export const departmentNotesOf = (view: SharedView) => Object.entries(view.deptNotes).filter(([, text]) => text.trim() !== "");

export function SharedDepartmentNotes({ notes }: { notes: readonly [string, string][] }) {
  return (
    <ViewSection icon="file-text" title="Department Notes">
      <div className="flex flex-col gap-2">
        {notes.map(([department, text]) => (
          <div key={department} className="rounded-lg bg-[var(--bg-hover)] p-3 text-sm">
            <h3 className="mb-1 text-xs font-semibold uppercase tracking-wide text-[var(--text-sec)]">{department}</h3>
            <p className="whitespace-pre-line text-[var(--text-pri)]">{text}</p>
          </div>
        ))}
      </div>
    </ViewSection>
  );
}

export function SharedWalkieChannels({ view }: { view: SharedView }) {
  return (
    <ViewSection icon="radio" title="Walkie Channels">
      <ul className="flex flex-wrap gap-2">
        {view.walkieChannels.map((channel) => (
          <li key={channel.id} className="rounded-full border border-[var(--border)] px-3 py-1 text-xs text-[var(--text-pri)]">
            {walkieChannelLabel(channel)}
          </li>
        ))}
      </ul>
    </ViewSection>
  );
}
