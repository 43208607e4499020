// Leaving a shared room channel. The backend client keeps a channel listed, and hands it out
// again under its name, until the server has acknowledged the leave; a room opened again in that
// time has to wait for the leave to finish, or it would get the departing channel back.
import type { RealtimeChannel, SupabaseClient } from "@supabase/supabase-js";

const leaving = new WeakMap<SupabaseClient, Map<string, Promise<void>>>();

function leavingOn(client: SupabaseClient): Map<string, Promise<void>> {
  let byName = leaving.get(client);
  if (!byName) leaving.set(client, (byName = new Map()));
  return byName;
}

/** Untracks this client's presence and removes the channel; neither failure reaches the caller. */
export function leaveChannel(client: SupabaseClient, name: string, channel: RealtimeChannel): void {
  const byName = leavingOn(client);
  void channel.untrack().catch(() => undefined);
  const done: Promise<void> = client
    .removeChannel(channel)
    .catch(() => undefined)
    .then(() => {
      if (byName.get(name) === done) byName.delete(name);
    });
  byName.set(name, done);
}

/** Settles once a leave of the channel `name` has finished; null when none is under way. */
export function channelLeaving(client: SupabaseClient, name: string): Promise<void> | null {
  return leaving.get(client)?.get(name) ?? null;
}
