// Validates each CycloneDX file named on the command line against the 1.6 JSON schema, strictly:
// a member the schema does not define is an error too. Each purl must be the one the purl
// library writes from the component's own name and version, with the purl's type, namespace
// and qualifiers. The libraries are found through NODE_PATH; without them it skips (77).
'use strict'
const { readFileSync } = require('node:fs')

let cyclonedx, packageurl
try {
  cyclonedx = require('@cyclonedx/cyclonedx-library')
  packageurl = require('packageurl-js')
} catch (error) {
  if (error.code !== 'MODULE_NOT_FOUND') throw error
  console.log(`skipped: ${error.message.split('\n')[0]}; install @cyclonedx/cyclonedx-library, ` +
    'its schema validators and packageurl-js, and name their node_modules in NODE_PATH')
  process.exit(77)
}
const { Spec, Validation } = cyclonedx
const { PackageURL } = packageurl

const validator = new Validation.JsonStrictValidator(Spec.Version.v1dot6)
;(async () => {
  let failed = false
  for (const file of process.argv.slice(2)) {
    const text = readFileSync(file, 'utf8')
    const errors = await validator.validate(text)
    if (errors !== null) {
      console.error(file, JSON.stringify(errors, null, 2))
      failed = true
    }
    const bom = JSON.parse(text)
    for (const c of [bom.metadata.component, ...bom.components].filter((c) => c.purl)) {
      const p = PackageURL.fromString(c.purl)
      const purl = new PackageURL(p.type, p.namespace, c.name, c.version, p.qualifiers, p.subpath)
      if (purl.toString() !== c.purl) {
        console.error(`${file}: ${c.purl} is written ${purl} by packageurl-js`)
        failed = true
      }
    }
  }
  process.exitCode = failed ? 1 : 0
})()
