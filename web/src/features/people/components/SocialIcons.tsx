// Links to a person's profiles, in a fixed order, each opening in a new tab without an opener.
import { Icon } from "@/components/icons/Icon";
import { SOCIAL_SERVICES, socialLinkUrl, type SocialService } from "../model/socialLinks";

const ICONS: Record<SocialService, string> = { instagram: "instagram", linkedin: "linkedin", imdb: "film", website: "globe" };

export function SocialIcons({ links, className }: { links: unknown; className?: string }) {
  const source = links !== null && typeof links === "object" ? (links as Record<string, unknown>) : {};
  const entries = SOCIAL_SERVICES.map((service) => {
    const value = source[service.key];
    return { service, url: socialLinkUrl(service.key, typeof value === "string" ? value : null) };
  }).filter((entry) => entry.url !== null);
  if (entries.length === 0) return null;
  return (
    <span className={className}>
      {entries.map(({ service, url }) => (
        <a
          key={service.key}
          href={url ?? undefined}
          target="_blank"
          rel="noopener noreferrer"
          aria-label={service.label}
          className="inline-flex text-[var(--text-ter)] hover:text-[var(--text-pri)]"
          onClick={(event) => event.stopPropagation()}
        >
          <Icon name={ICONS[service.key]} size="sm" />
        </a>
      ))}
    </span>
  );
}
