// A person's links to their profiles elsewhere: a full address is kept as it is, a bare name
// becomes the service's profile address.

export type SocialService = "instagram" | "linkedin" | "imdb" | "website";
export type SocialLinks = Partial<Record<SocialService, string | null>>;

export const SOCIAL_SERVICES: readonly { key: SocialService; label: string; prefix: string; placeholder: string }[] = [
  { key: "instagram", label: "Instagram", prefix: "https://instagram.com/", placeholder: "username" },
  { key: "linkedin", label: "LinkedIn", prefix: "https://www.linkedin.com/in/", placeholder: "username" },
  { key: "imdb", label: "IMDb", prefix: "https://www.imdb.com/name/", placeholder: "nm1234567" },
  { key: "website", label: "Website", prefix: "https://", placeholder: "example.com" },
];

export function socialLinkUrl(service: SocialService, value: string | null | undefined): string | null {
  const trimmed = value?.trim() ?? "";
  if (trimmed === "") return null;
  if (/^https?:\/\//i.test(trimmed)) return trimmed;
  const prefix = SOCIAL_SERVICES.find((entry) => entry.key === service)?.prefix ?? "https://";
  return `${prefix}${service === "website" ? trimmed : encodeURIComponent(trimmed.replace(/^@/, ""))}`;
}

/** Each service's trimmed value, a blank one as null. */
export function cleanSocialLinks(links: unknown): Record<SocialService, string | null> {
  const source = links !== null && typeof links === "object" ? (links as Record<string, unknown>) : {};
  const clean = (key: SocialService) => {
    const value = source[key];
    return typeof value === "string" && value.trim() !== "" ? value.trim() : null;
  };
  return { instagram: clean("instagram"), linkedin: clean("linkedin"), imdb: clean("imdb"), website: clean("website") };
}
