// Cards that show the same shot share its storyboard. Each card that gives the shot a picture
// claims it; the shot shows the most recent claim's picture, and when the last claim is given up
// the shot gets back the picture it had before the first. Removing a card (or pointing it at
// another shot) gives its claim up without touching the shot. All reads and writes of one shot
// run one after another.
import { runSerialPerKey } from "./serialPerKey";

export interface StoryboardStore {
  /** The shot's stored storyboard reference. */
  read(shotId: string): Promise<string | null>;
  /** Stores a card's picture as the shot's storyboard; resolves to the reference stored. */
  write(projectId: string, shotId: string, url: string): Promise<string>;
  /** Stores a reference read earlier, as it is. */
  restore(shotId: string, stored: string | null): Promise<void>;
}

interface Claim {
  url: string;
  stored: string | null;
}

interface ShotClaims {
  baseline: string | null;
  /** Card id to claim, in the order claimed: the most recent last. */
  claims: Map<string, Claim>;
}

export interface StoryboardClaim {
  projectId: string;
  shotId: string;
  cardId: string;
  url: string | null;
}

export function createStoryboardClaims(store: StoryboardStore) {
  const shots = new Map<string, ShotClaims>();

  const claim = ({ projectId, shotId, cardId, url }: StoryboardClaim): Promise<void> =>
    runSerialPerKey(shotId, async () => {
      let entry = shots.get(shotId);
      if (url) {
        if (!entry) {
          entry = { baseline: await store.read(shotId), claims: new Map() };
          shots.set(shotId, entry);
        }
        const current = entry.claims.get(cardId);
        // The card already gave the shot this very picture: the shot shows it.
        if (current?.url === url && current.stored !== null && [...entry.claims.keys()].at(-1) === cardId) return;
        const before = new Map(entry.claims);
        const mine: Claim = { url, stored: null };
        entry.claims.delete(cardId);
        entry.claims.set(cardId, mine);
        try {
          mine.stored = await store.write(projectId, shotId, url);
        } catch (failure) {
          // The shot kept its picture, so the claims stay as they were before this one.
          entry.claims = before;
          if (before.size === 0) shots.delete(shotId);
          throw failure;
        }
        return;
      }
      if (!entry || !entry.claims.delete(cardId)) return;
      const latest = [...entry.claims.values()].at(-1);
      if (latest) {
        latest.stored = latest.stored ?? (await store.write(projectId, shotId, latest.url));
        await store.restore(shotId, latest.stored);
        return;
      }
      shots.delete(shotId);
      await store.restore(shotId, entry.baseline);
    });

  const drop = (shotId: string, cardId: string): Promise<void> =>
    runSerialPerKey(shotId, async () => {
      const entry = shots.get(shotId);
      if (!entry) return;
      entry.claims.delete(cardId);
      if (entry.claims.size === 0) shots.delete(shotId);
    });

  return { claim, drop, hasEntry: (shotId: string) => shots.has(shotId) };
}
