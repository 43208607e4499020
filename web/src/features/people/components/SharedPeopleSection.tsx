// One section of the public contact sheet (Cast or Crew): its header in the brand's colour with
// the count, and a row per person with avatar, name, detail, notes and contact links.
import { ShareSection } from "@/features/collaboration/share/components/ShareSection";

import { personInitials, shareablePhotoSrc, type SharedPersonRow } from "../model/peopleShare";

// The session recorder of product analytics leaves these out.
const NO_CAPTURE = "ph-no-capture";

function PersonAvatar({ person, accent }: { person: SharedPersonRow; accent: string | undefined }) {
  const src = shareablePhotoSrc(person.photoUrl);
  const look = { width: 36, height: 36, borderRadius: "50%", flexShrink: 0 } as const;
  if (src) return <img src={src} alt="" style={{ ...look, objectFit: "cover" }} />;
  return (
    <span
      aria-hidden="true"
      className="flex items-center justify-center text-xs font-semibold"
      style={{ ...look, background: "var(--bg-sunken, var(--border-sub))", color: accent || "var(--text-sec)" }}
    >
      {personInitials(person.name)}
    </span>
  );
}

function PersonLine({ person, accent }: { person: SharedPersonRow; accent: string | undefined }) {
  return (
    <li className="flex items-start gap-3 border-t py-3" style={{ borderColor: "var(--border-sub)" }}>
      <PersonAvatar person={person} accent={accent} />
      <div className="min-w-0 flex-1">
        <p className="m-0 text-sm font-medium">{person.name}</p>
        {person.detail ? (
          <p className="m-0 text-xs" style={{ color: "var(--text-sec)" }}>
            {person.detail}
          </p>
        ) : null}
        {person.notes ? (
          <p className="m-0 mt-1 line-clamp-2 text-xs" style={{ color: "var(--text-ter)" }}>
            {person.notes}
          </p>
        ) : null}
      </div>
      <div className="flex shrink-0 flex-col items-end gap-0.5 text-xs">
        {person.email ? (
          <a href={`mailto:${person.email}`} className={`${NO_CAPTURE} truncate`} style={{ maxWidth: 220 }} title={person.email}>
            {person.email}
          </a>
        ) : null}
        {person.phone ? (
          <a href={`tel:${person.phone.replace(/[^\d+]/g, "")}`} className={NO_CAPTURE}>
            {person.phone}
          </a>
        ) : null}
      </div>
    </li>
  );
}

export function SharedPeopleSection({
  title,
  people,
  accent,
}: {
  title: string;
  people: readonly SharedPersonRow[];
  accent: string | undefined;
}) {
  return (
    <ShareSection
      header={
        <span className="text-sm font-semibold uppercase tracking-wider" style={{ color: accent || "var(--text-pri)" }}>
          {title}
        </span>
      }
      meta={<span className="text-xs">{people.length}</span>}
    >
      <ul className="m-0 list-none p-0" aria-label={title}>
        {people.map((person) => (
          <PersonLine key={person.id} person={person} accent={accent} />
        ))}
      </ul>
    </ShareSection>
  );
}
