// Minisign key pairs and signatures made on the spot with Node's Ed25519 and BLAKE2b, in the
// files' own format and wrapped in Base64 as the shell's updater reads them. The secret key lives
// only in the test's memory.
import { createHash, generateKeyPairSync, randomBytes, sign } from "node:crypto";

const base64 = (bytes) => Buffer.from(bytes).toString("base64");

export function minisignKey() {
  const { publicKey, privateKey } = generateKeyPairSync("ed25519");
  const rawPublic = Buffer.from(publicKey.export({ format: "jwk" }).x, "base64url");
  const keyId = randomBytes(8);
  return {
    // Base64 of "untrusted comment: …\n" + Base64("Ed" + key id + public key) + "\n".
    publicKeyFile() {
      const line = base64(Buffer.concat([Buffer.from("Ed"), keyId, rawPublic]));
      return base64(`untrusted comment: minisign public key\n${line}\n`);
    },
    // Base64 of the prehashed ("ED") signature file of `data`.
    sign(data, comment = `timestamp:${Math.floor(Date.now() / 1000)}\tfile:reelmark`) {
      const hash = createHash("blake2b512").update(data).digest();
      const signature = sign(null, hash, privateKey);
      const global = sign(null, Buffer.concat([signature, Buffer.from(comment)]), privateKey);
      const file =
        "untrusted comment: signature from minisign secret key\n" +
        `${base64(Buffer.concat([Buffer.from("ED"), keyId, signature]))}\n` +
        `trusted comment: ${comment}\n${base64(global)}\n`;
      return base64(file);
    },
  };
}
