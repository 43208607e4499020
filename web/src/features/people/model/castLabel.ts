// How cast members are named wherever they are listed.

export const UNNAMED_ROLE_LABEL = "Unnamed role";

const text = (value: unknown) => (typeof value === "string" ? value.trim() : "");

/** "<character> (<actor>)", or whichever of the two is set. */
export function castMemberLabel(member: { character_name?: unknown; actor_name?: unknown } | null | undefined): string {
  if (!member) return "";
  const character = text(member.character_name);
  const actor = text(member.actor_name);
  if (character && actor) return `${character} (${actor})`;
  return character || actor;
}

export const actorLabel = (actorName: unknown) => text(actorName) || "Not cast";
export const roleLabel = (characterName: unknown) => text(characterName) || UNNAMED_ROLE_LABEL;

export function castListLabel(
  ids: readonly string[],
  cast: readonly { id: string; character_name?: unknown; actor_name?: unknown }[],
): string {
  const byId = new Map(cast.map((member) => [member.id, member]));
  return ids
    .map((id) => byId.get(id))
    .filter((member) => member !== undefined)
    .map(castMemberLabel)
    .filter((label) => label !== "")
    .join(", ");
}

/** Upper case, letters, digits and single blanks, as the backend keeps it: "Det. Hale" is "DET HALE". */
export function normalizeCastName(name: string): string {
  return name
    .trim()
    .toUpperCase()
    .replace(/[^A-Z0-9 ]/g, "")
    .replace(/ +/g, " ")
    .trim();
}

/** "<name> (<role>)", or the name alone. */
export function crewMemberLabel(member: { name?: unknown; role?: unknown }): string {
  const name = text(member.name);
  const role = text(member.role);
  return role ? `${name} (${role})` : name;
}
