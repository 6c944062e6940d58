"""What tests/web/run_tests.py hands every test: the site's address and the programs and
folders of the other builds."""

site_url = None      # http://127.0.0.1:PORT/
site_folder = None   # the site as built
verbtable = None     # build/verbtable
store_probe = None   # build/web_store_probe
trainer_probe = None  # build/web_trainer_probe
npm_folder = None    # the npm packages: axe-core
screenshots = None   # where the screenshots go, or None
