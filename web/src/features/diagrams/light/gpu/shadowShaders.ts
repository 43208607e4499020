// The shadow renderer's two programs. Both share one vertex stage that maps page coordinates of the
// painted view to clip space, page top at the top of the viewport.
import { BEAM_FALLOFF } from "../model/beamFalloff";
import { CONTACT_ROW_TEXELS } from "../model/contactEdges";
import { MAX_SHADOW_POINTS } from "../model/shadowFrame";
import { DEPTH_OFFSET, MAX_MERGED_INTERVALS } from "../model/shadowFactor";

const float = (v: number) => (Number.isInteger(v) ? `${v}.0` : `${v}`);

export const VERTEX_SHADER = `#version 300 es
layout(location = 0) in vec2 aPage;
uniform vec4 uView;
out vec2 vPage;
void main() {
  vPage = aPage;
  vec2 c = (aPage - uView.xy) / uView.zw;
  gl_Position = vec4(c.x * 2.0 - 1.0, 1.0 - c.y * 2.0, 0.0, 1.0);
}`;

// The beam's colour fading along its axis, premultiplied.
export const FALLOFF_SHADER = `#version 300 es
precision highp float;
in vec2 vPage;
uniform vec2 uAxisStart;
uniform vec2 uAxisEnd;
uniform vec3 uColour;
uniform float uStrength;
out vec4 outColour;
const int STOPS = ${BEAM_FALLOFF.length};
const float STOP_AT[STOPS] = float[STOPS](${BEAM_FALLOFF.map(([at]) => float(at)).join(", ")});
const float STOP_LEVEL[STOPS] = float[STOPS](${BEAM_FALLOFF.map(([, level]) => float(level)).join(", ")});
float falloff(float t) {
  for (int i = 1; i < STOPS; i++) {
    if (t <= STOP_AT[i]) return mix(STOP_LEVEL[i - 1], STOP_LEVEL[i], (t - STOP_AT[i - 1]) / (STOP_AT[i] - STOP_AT[i - 1]));
  }
  return 0.0;
}
void main() {
  vec2 axis = uAxisEnd - uAxisStart;
  float length2 = dot(axis, axis);
  float t = length2 > 0.0 ? clamp(dot(vPage - uAxisStart, axis) / length2, 0.0, 1.0) : 1.0;
  float alpha = clamp(uStrength * falloff(t), 0.0, 1.0);
  outColour = vec4(uColour * alpha, alpha);
}`;

// One object's soft shadow: the share of the source it hides from each pixel, as a factor the
// blending multiplies into the falloff.
export const SHADOW_SHADER = `#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
in vec2 vPage;
uniform vec2 uOrigin;
uniform vec2 uForward;
uniform vec2 uRight;
uniform float uNear;
uniform float uDistance;
uniform float uHalfSource;
uniform float uTransmission;
uniform int uPointCount;
uniform vec4 uPoints[${MAX_SHADOW_POINTS / 2}];
uniform int uContactCount;
uniform float uFarContact;
uniform sampler2D uContacts;
uniform bool uFoliage;
uniform sampler2D uLeaves;
uniform ivec2 uLeafSize;
uniform vec3 uLeafGrid;
uniform float uLeafMean;
out vec4 outFactor;
const float AHEAD = ${float(DEPTH_OFFSET)};
const int MAX_INTERVALS = ${MAX_MERGED_INTERVALS};
const int ROW = ${CONTACT_ROW_TEXELS};

vec2 pointAt(int i) {
  vec4 pair = uPoints[i / 2];
  return i % 2 == 0 ? pair.xy : pair.zw;
}
vec2 nextPoint(int i) {
  return pointAt(i + 1 == uPointCount ? 0 : i + 1);
}
float project(vec2 p, vec2 q, float dy) {
  return p.x + (q.x - p.x) * p.y / dy;
}
vec2 atDepth(vec2 a, vec2 b, float y) {
  float t = clamp((y - a.y) / (b.y - a.y), 0.0, 1.0);
  return vec2(a.x + t * (b.x - a.x), y);
}

float silhouetteCoverage(vec2 p) {
  float low = 1e30;
  float high = -1e30;
  float ahead = p.y - AHEAD;
  for (int i = 0; i < uPointCount; i++) {
    vec2 a = pointAt(i);
    vec2 b = nextPoint(i);
    if (a.y < p.y) {
      float x = project(p, a, p.y - a.y);
      low = min(low, x);
      high = max(high, x);
    }
    if (a.y != b.y && (a.y - ahead) * (b.y - ahead) <= 0.0) {
      float x = project(p, atDepth(a, b, ahead), AHEAD);
      low = min(low, x);
      high = max(high, x);
    }
  }
  float h = uHalfSource;
  if (h == 0.0) return low <= 0.0 && high >= 0.0 ? 1.0 : 0.0;
  return max(0.0, min(high, h) - max(low, -h)) / (2.0 * h);
}

float contactCoverage(vec2 p) {
  float from[MAX_INTERVALS];
  float to[MAX_INTERVALS];
  int n = 0;
  float h = uHalfSource;
  float ahead = p.y - AHEAD;
  for (int i = 0; i < uContactCount && n < MAX_INTERVALS; i++) {
    vec4 edge = texelFetch(uContacts, ivec2(i % ROW, i / ROW), 0);
    vec2 a = edge.xy;
    vec2 b = edge.zw;
    if (min(a.y, b.y) >= p.y) break;
    float xa = a.y < p.y ? project(p, a, p.y - a.y) : project(p, atDepth(b, a, ahead), AHEAD);
    float xb = b.y < p.y ? project(p, b, p.y - b.y) : project(p, atDepth(a, b, ahead), AHEAD);
    float low = min(xa, xb);
    float high = max(xa, xb);
    if (h == 0.0) {
      if (low <= 0.0 && high >= 0.0) return 1.0;
      continue;
    }
    low = max(low, -h);
    high = min(high, h);
    if (high <= low) continue;
    int j = n;
    while (j > 0 && from[j - 1] > low) {
      from[j] = from[j - 1];
      to[j] = to[j - 1];
      j--;
    }
    from[j] = low;
    to[j] = high;
    n++;
  }
  if (h == 0.0) return 0.0;
  float covered = 0.0;
  float end = -1e30;
  for (int i = 0; i < n; i++) {
    if (to[i] <= end) continue;
    covered += to[i] - max(from[i], end);
    end = to[i];
  }
  return covered >= 2.0 * h ? 1.0 : covered / (2.0 * h);
}

float entryDepth(vec2 p) {
  float first = 1e30;
  for (int i = 0; i < uPointCount; i++) {
    vec2 a = pointAt(i);
    vec2 e = nextPoint(i) - a;
    float d = p.x * e.y - p.y * e.x;
    if (d == 0.0) continue;
    float t = (a.x * e.y - a.y * e.x) / d;
    float u = (a.x * p.y - a.y * p.x) / d;
    if (t > 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0) first = min(first, t);
  }
  return first < 1e29 ? first * p.y : uNear;
}

vec2 leafEntry(ivec2 at) {
  return texelFetch(uLeaves, clamp(at, ivec2(0), uLeafSize), 0).rg;
}
vec2 leafSum(vec2 q) {
  vec2 corner = floor(q);
  ivec2 at = ivec2(corner);
  vec2 f = q - corner;
  vec2 top = mix(leafEntry(at), leafEntry(at + ivec2(1, 0)), f.x);
  vec2 bottom = mix(leafEntry(at + ivec2(0, 1)), leafEntry(at + ivec2(1, 1)), f.x);
  return mix(top, bottom, f.y);
}
float leafCoverage(vec2 centre, float span) {
  vec2 uv = (centre - uLeafGrid.xy) * uLeafGrid.z;
  float radius = max(0.5, span * uLeafGrid.z * 0.5);
  vec2 size = vec2(uLeafSize);
  vec2 lo = clamp(uv - radius, vec2(0.0), size);
  vec2 hi = clamp(uv + radius, vec2(0.0), size);
  vec2 s = leafSum(hi) - leafSum(vec2(lo.x, hi.y)) - leafSum(vec2(hi.x, lo.y)) + leafSum(lo);
  float area = max(1.0, (hi.x - lo.x) * (hi.y - lo.y));
  return clamp((s.x * 4096.0 + s.y) / (area * 255.0), 0.0, 1.0);
}
float foliageValue(vec2 p) {
  float entry = entryDepth(p);
  float span = min(1024.0, 2.0 * uHalfSource * max(0.0, p.y - entry) / entry);
  float black = leafCoverage(vec2(p.x, p.y - uDistance), span);
  float gain = 0.48 / max(uLeafMean, 1.0 - uLeafMean);
  return clamp(uTransmission + (uLeafMean - black) * gain, 0.0, 1.0);
}

void main() {
  vec2 d = vPage - uOrigin;
  vec2 p = vec2(dot(d, uRight), dot(d, uForward));
  if (p.y <= uNear) {
    outFactor = vec4(1.0);
    return;
  }
  float coverage = uContactCount > 0 && p.y < uFarContact ? contactCoverage(p) : silhouetteCoverage(p);
  if (coverage <= 0.0) {
    outFactor = vec4(1.0);
    return;
  }
  float value = uFoliage ? foliageValue(p) : uTransmission;
  outFactor = vec4(1.0 - coverage * (1.0 - value));
}`;
