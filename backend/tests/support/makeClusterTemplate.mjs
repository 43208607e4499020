// Makes the database cluster every test backend starts from: one backend's first start (initdb
// and every migration of the source tree), stopped cleanly, its cluster kept as <dir>/pg, so that
// startBackend copies it instead of repeating that work for each backend of a run.
//
//   node makeClusterTemplate.mjs <dir>
import { mkdir, rename, rm } from 'node:fs/promises';

import { copyCluster, startBackend } from './backend.mjs';

const [dir] = process.argv.slice(2);
if (!dir) {
  console.error('usage: node makeClusterTemplate.mjs <dir>');
  process.exit(2);
}
if (process.env.REELMARK_CLUSTER_TEMPLATE) {
  console.error('REELMARK_CLUSTER_TEMPLATE is set: the template cannot start from a template');
  process.exit(2);
}

// The backend runs in a short temporary folder (the database socket's path is limited in length);
// the cluster is copied beside its place and renamed into it, so a stop halfway leaves no half template.
const backend = await startBackend();
const { code, signal } = await backend.stop({ keepData: true });
if (code !== 0) {
  console.error(`the template's backend stopped with ${code ?? signal}:\n${backend.stderr()}`);
  process.exit(1);
}
const building = `${dir}.building`;
await rm(building, { recursive: true, force: true });
await mkdir(building, { recursive: true });
await copyCluster(backend.dataDir, building);
await rm(backend.dataDir, { recursive: true, force: true });
await rm(dir, { recursive: true, force: true });
await rename(building, dir);
console.log(`cluster template ready in ${dir}`);
