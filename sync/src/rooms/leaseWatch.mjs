// Hears which process takes which room ({"room", "epoch"} on the lease channel, sent as the take
// commits), so that a process whose room another has taken closes it at once rather than at its
// next refused write. When the listening connection had to be replaced, a take may have gone
// unheard, so every open room's lease is checked again.
import { ChannelListener } from '../channelListener.mjs';
import { LEASE_CHANNEL } from './snapshots.mjs';

export const LEASE_LISTENER_NAME = 'reelmark-sync room leases';

function takeOf(payload) {
  try {
    const { room, epoch } = JSON.parse(payload);
    return typeof room === 'string' && typeof epoch === 'string' && /^\d+$/.test(epoch) ? { room, epoch } : null;
  } catch {
    return null;
  }
}

export function leaseWatch({ config, rooms }) {
  return new ChannelListener({
    config,
    name: LEASE_LISTENER_NAME,
    channel: LEASE_CHANNEL,
    what: 'room leases',
    onNotification: (payload) => {
      const take = takeOf(payload);
      if (take) rooms.taken(take.room, take.epoch);
    },
    onListening: (again) => (again ? rooms.checkLeases() : undefined),
  });
}
