// Turns what the user does on one page into one of three signs of being stuck: clicks that hit
// nothing ("dead_clicks"), wandering between routes without getting anything done
// ("route_wander"), or opening and closing the same panel without using it ("panel_loop").
// Time is passed in, so the evidence windows are tested with a clock the test holds.
import type { HelpSurface } from "./surfaces";

export type StruggleTrigger = "dead_clicks" | "route_wander" | "panel_loop";

const CLICK_SETTLE_MS = 1000;
const CLUSTER_GAP_MS = 1000;
const CLUSTER_DISTANCE_PX = 30;
const RAGE_CLICKS = 3;
const CLUSTER_WINDOW_MS = 20_000;
const ROUTE_WINDOW_MS = 60_000;
const BARREN_WINDOW_MS = 120_000;
const DRAG_GRACE_MS = 500;
const BARREN_MIN_OPEN_MS = 300;

interface Click {
  at: number;
  x: number;
  y: number;
}
interface Cluster {
  first: number;
  last: number;
  x: number;
  y: number;
  count: number;
  rage: boolean;
}

export class StruggleDetector {
  path: string | null = null;
  surface: HelpSurface | null = null;
  enteredAt: number | null = null;
  lastSuccessAt: number | null = null;
  lastDragEndAt: number | null = null;
  private pending: Click[] = [];
  private clusters: Cluster[] = [];
  private routeChanges: number[] = [];
  private panels = new Map<string, { openedAt: number; acted: boolean }>();
  private barren = new Map<string, number[]>();

  setLocation(path: string, surface: HelpSurface | null, now: number): void {
    if (path === this.path && surface === this.surface) return;
    this.path = path;
    this.surface = surface;
    this.enteredAt = surface === null ? null : now;
    this.pending = [];
    this.clusters = [];
    this.panels.clear();
    this.barren.clear();
  }

  noteRouteChange(now: number): void {
    this.pending = [];
    this.routeChanges = [...this.routeChanges, now].filter((at) => now - at <= ROUTE_WINDOW_MS);
  }

  noteMutationSuccess(now: number): void {
    this.lastSuccessAt = now;
    this.pending = [];
    this.clusters = [];
    this.routeChanges = [];
    this.barren.clear();
    for (const panel of this.panels.values()) panel.acted = true;
  }

  noteDragEnded(now: number): void {
    this.lastDragEndAt = now;
  }

  noteDeadClickCandidate(x: number, y: number, now: number): void {
    if (this.lastDragEndAt !== null && now - this.lastDragEndAt <= DRAG_GRACE_MS) {
      this.lastDragEndAt = null;
      return;
    }
    this.pending.push({ at: now, x, y });
  }

  notePanelOpened(key: string, now: number): void {
    this.pending = [];
    if (!this.panels.has(key)) this.panels.set(key, { openedAt: now, acted: false });
  }

  notePanelInteraction(key: string): void {
    const panel = this.panels.get(key);
    if (panel) panel.acted = true;
    this.barren.delete(key);
  }

  notePanelClosed(key: string, now: number): void {
    const panel = this.panels.get(key);
    this.panels.delete(key);
    if (!panel || panel.acted || now - panel.openedAt < BARREN_MIN_OPEN_MS) return;
    const closes = [...(this.barren.get(key) ?? []), now].filter((at) => now - at <= BARREN_WINDOW_MS);
    this.barren.set(key, closes);
  }

  evaluate(now: number): StruggleTrigger | null {
    const settled = this.pending.filter((click) => now - click.at > CLICK_SETTLE_MS);
    this.pending = this.pending.filter((click) => now - click.at <= CLICK_SETTLE_MS);
    for (const click of settled) {
      const last = this.clusters.at(-1);
      const joins =
        last !== undefined &&
        click.at - last.last <= CLUSTER_GAP_MS &&
        Math.abs(click.x - last.x) <= CLUSTER_DISTANCE_PX &&
        Math.abs(click.y - last.y) <= CLUSTER_DISTANCE_PX;
      if (joins) {
        last.last = click.at;
        last.x = click.x;
        last.y = click.y;
        last.count += 1;
        if (last.count >= RAGE_CLICKS) last.rage = true;
      } else {
        this.clusters.push({ first: click.at, last: click.at, x: click.x, y: click.y, count: 1, rage: false });
      }
    }
    this.clusters = this.clusters.filter((cluster) => now - cluster.first <= CLUSTER_WINDOW_MS);
    this.routeChanges = this.routeChanges.filter((at) => now - at <= ROUTE_WINDOW_MS);
    for (const [key, closes] of this.barren)
      this.barren.set(
        key,
        closes.filter((at) => now - at <= BARREN_WINDOW_MS),
      );

    if (this.clusters.filter((cluster) => !cluster.rage).length >= 3) return "dead_clicks";
    const oldestRoute = this.routeChanges[0];
    if (this.routeChanges.length >= 3 && oldestRoute !== undefined && (this.lastSuccessAt === null || this.lastSuccessAt < oldestRoute)) {
      return "route_wander";
    }
    for (const closes of this.barren.values()) if (closes.length >= 2) return "panel_loop";
    return null;
  }

  clearEvidence(): void {
    this.pending = [];
    this.clusters = [];
    this.routeChanges = [];
    this.barren.clear();
  }
}
