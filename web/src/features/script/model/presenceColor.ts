// The colour a script collaborator's caret and presence carry, the same for one user id on every
// client.
export const PRESENCE_COLORS = ["#4A90A4", "#E94740", "#F59E0B", "#10B981", "#8B5CF6", "#EC4899", "#F97316", "#06B6D4"] as const;

export function presenceColor(userId: string): string {
  let hash = 0;
  for (let index = 0; index < userId.length; index += 1) hash = (Math.imul(hash, 31) + userId.charCodeAt(index)) | 0;
  return PRESENCE_COLORS[Math.abs(hash) % PRESENCE_COLORS.length] ?? PRESENCE_COLORS[0];
}
