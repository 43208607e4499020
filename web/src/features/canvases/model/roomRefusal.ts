// Whether the room has refused a share guest. The sync service closes a guest's connection with
// the kit's "FORBIDDEN" reason when the guest's link no longer admits it (deactivated, deleted,
// the guest removed) and when it throws out the guests of a revoked link: the end of the guest's
// access, which its page shows as such, not a crash of the canvas.
const REFUSED = "FORBIDDEN";

export function roomRefusedGuest(sync: { status: string; error?: unknown }): boolean {
  if (sync.status !== "error" || typeof sync.error !== "object" || sync.error === null) return false;
  return (sync.error as { reason?: unknown }).reason === REFUSED;
}
