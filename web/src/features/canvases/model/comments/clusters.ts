// Pins that would overlap on screen gather into one cluster; a cluster that no zoom can pull
// apart (its pins sit on the same spot) is a stack, opened as a list instead.
import type { PagePoint } from "./anchors";

export interface ScreenPin {
  id: string;
  x: number;
  y: number;
}

export interface PinCluster {
  ids: string[];
  x: number;
  y: number;
}

/**
 * Groups pins (in screen pixels, in their display order) so that each pin joins the first
 * cluster whose centre lies within `radius`; a cluster's centre is the mean of its pins. The
 * result does not depend on anything but the order given, so every client draws the same clusters.
 */
export function clusterPins(pins: readonly ScreenPin[], radius: number): PinCluster[] {
  const clusters: Array<PinCluster & { sumX: number; sumY: number }> = [];
  for (const pin of pins) {
    const near = clusters.find((cluster) => Math.hypot(cluster.x - pin.x, cluster.y - pin.y) <= radius);
    if (near) {
      near.ids.push(pin.id);
      near.sumX += pin.x;
      near.sumY += pin.y;
      near.x = near.sumX / near.ids.length;
      near.y = near.sumY / near.ids.length;
    } else {
      clusters.push({ ids: [pin.id], x: pin.x, y: pin.y, sumX: pin.x, sumY: pin.y });
    }
  }
  return clusters.map(({ ids, x, y }) => ({ ids, x, y }));
}

/**
 * The zoom at which the closest two of these page points are `radius` screen pixels apart (with a
 * little room), or null when that needs more than `maxZoom`: the cluster is then a stack.
 */
export function separatingZoom(points: readonly PagePoint[], radius: number, maxZoom: number): number | null {
  let closest = Infinity;
  for (let i = 0; i < points.length; i++) {
    for (let j = i + 1; j < points.length; j++) {
      closest = Math.min(closest, Math.hypot(points[i]!.x - points[j]!.x, points[i]!.y - points[j]!.y));
    }
  }
  if (!Number.isFinite(closest) || closest === 0) return null;
  const zoom = (radius * 1.25) / closest;
  return zoom <= maxZoom ? zoom : null;
}
