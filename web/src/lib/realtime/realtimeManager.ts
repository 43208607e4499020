// Per project, table and filter: one backend channel shared by every listener, open only while
// that project is active (another session has it open). Each project is switched on and off on its
// own, so closing one project never silences another that is still open. Listeners registered
// while their project is inactive, or kept through a deactivation, stay registered and are
// connected as soon as it activates.
import { backendChannels, callEach, type ChangeChannel, type ChannelSource, type RowChange } from "./types";

export type ChangeListener = (change: RowChange) => void;

interface Subscription {
  projectId: string;
  table: string;
  filter: string;
  listeners: Set<ChangeListener>;
  // Told each time the channel has joined: changes made before that reached no listener.
  joined: Set<() => void>;
  channel: ChangeChannel | null;
}

export class RealtimeManager {
  private readonly subscriptions = new Map<string, Subscription>();
  private readonly activeProjects = new Set<string>();

  constructor(private readonly source: ChannelSource) {}

  subscribe(
    projectId: string,
    table: string,
    listener: ChangeListener,
    options: { filter?: string; onJoined?: () => void } = {},
  ): () => void {
    const filter = options.filter ?? `project_id=eq.${projectId}`;
    const key = `${projectId}:${table}:${filter}`;
    let subscription = this.subscriptions.get(key);
    if (!subscription) {
      subscription = { projectId, table, filter, listeners: new Set(), joined: new Set(), channel: null };
      this.subscriptions.set(key, subscription);
    }
    subscription.listeners.add(listener);
    const onJoined = options.onJoined;
    if (onJoined) subscription.joined.add(onJoined);
    if (this.activeProjects.has(projectId)) this.open(key, subscription);
    const owned = subscription;
    return () => {
      if (onJoined) owned.joined.delete(onJoined);
      if (!owned.listeners.delete(listener) || owned.listeners.size > 0) return;
      this.close(owned);
      if (this.subscriptions.get(key) === owned) this.subscriptions.delete(key);
    };
  }

  activate(projectId: string): void {
    if (this.activeProjects.has(projectId)) return;
    this.activeProjects.add(projectId);
    for (const [key, subscription] of this.subscriptions) {
      if (subscription.projectId === projectId) this.open(key, subscription);
    }
  }

  deactivate(projectId: string): void {
    this.activeProjects.delete(projectId);
    for (const subscription of this.subscriptions.values()) {
      if (subscription.projectId === projectId) this.close(subscription);
    }
  }

  isActive(projectId: string): boolean {
    return this.activeProjects.has(projectId);
  }

  /** Keys with an open backend channel; a diagnostic. */
  openChannelKeys(): string[] {
    return [...this.subscriptions].filter(([, s]) => s.channel !== null).map(([key]) => key);
  }

  private open(key: string, subscription: Subscription): void {
    if (subscription.channel) return;
    const binding = { event: "*", schema: "public", table: subscription.table, filter: subscription.filter } as const;
    subscription.channel = this.source
      .channel(`realtime:${key}`)
      .on("postgres_changes", binding, (change) => callEach(subscription.listeners, "RealtimeManager", change));
    subscription.channel.subscribe((status) => {
      if (status === "SUBSCRIBED") callEach(subscription.joined, "RealtimeManager");
    });
  }

  private close(subscription: Subscription): void {
    if (!subscription.channel) return;
    void subscription.channel.unsubscribe();
    subscription.channel = null;
  }
}

export const realtimeManager = new RealtimeManager(backendChannels);
